/*
 * Gives the script actions their vocabulary of animations and props, one set of lists for each
 * character. RoleAnimationOf turns a stored value into its name with EnumName and that text goes
 * to ChangeAnim, so the number fixes what a saved script means and the spelling fixes which
 * animation is asked for. Loop lists serve the actions that hold an animation for a set time, Once
 * lists those that wait for it to end.
 */
#pragma once

#include "engine/util/Enum.h"

// The actions of each character that its own script actions can name, and its props. Scripts store the values, so they
// stay as they are when names are added.
namespace map::actions {

// Empty but needed: ROLE_ANIMATIONS(Aviator) pastes this type's name together from the role's name
// and would not compile without it. The lists of Fish and Robot are empty in the same way.
NAMED_ENUM(EAviatorAnimationLoop);
NAMED_ENUM(EAviatorAnimationOnce);
// A value means something only together with its list: 1 is `talk` here and `yamn` in the Once
// list below. No name has the value 0, so an action left at its default `anim{}` selects none of
// these.
NAMED_ENUM(EBakerAnimationLoop, talk = 1, fear = 101, think = 102, rise = 103, listen = 104, fishing = 106);
NAMED_ENUM(EBakerAnimationOnce, yamn = 1, endorse = 2, surprise = 3, handclap = 201, wipe = 202, introduce = 203,
           angry = 204, nod_head = 205, come_on = 206, doubt = 207, smell = 208, operation = 209, sit = 210,
           sit_shake_head = 211, trample = 212);
// Values may have gaps and stand in any order. A new name needs a number still free in its list,
// because EnumName could not tell two names with one value apart.
NAMED_ENUM(EButlerAnimationLoop, sit_bored = 5, lay = 6, please = 7, cover_eye = 9, talk = 10, sad = 11, listen = 21,
           stand_lay = 32, think = 33, read_newspapers = 34, book_idle = 101, book_talk = 102, shovel_soil = 104,
           sit_read_magazine = 105, push_car = 106, phone_call = 107, stand_lay2 = 108, icecream_idle = 109,
           idle = 110);
// `stand_unstable` is what the Butler's own rule in RoleAnimationAssert::isError lets follow
// "walk".
NAMED_ENUM(EButlerAnimationOnce, wipe = 3, bye = 4, wave_hand = 8, shock = 19, nod_head = 20, sit_shake_head = 22,
           handclap = 27, scare = 28, unsatisfy = 29, doubt = 30, stand_unstable = 31, sit = 201, sit_doubt = 202,
           build = 203, endorse = 204);
// With `idle` at 0, an action whose `anim` was never set plays "idle" for this character.
NAMED_ENUM(EContractorAnimationLoop, idle = 0, talk = 2, think = 3, listen = 4, drawing = 5, build = 6,
           spray_pesticide = 7);
NAMED_ENUM(EContractorAnimationOnce, sorry = 201);
NAMED_ENUM(ECustomer1AnimationLoop, sit = 6, talk = 8);
NAMED_ENUM(ECustomer1AnimationOnce, show1 = 2, show2 = 3, show3 = 4, show4 = 5, sit_surprise = 7);
NAMED_ENUM(ECustomer2AnimationLoop, sit = 6, think = 101, talk = 102);
NAMED_ENUM(ECustomer2AnimationOnce, show1 = 2, show2 = 3, show3 = 4, show4 = 5, sit_diss = 7, praise = 8, nod = 201,
           dissatisfied = 202);
NAMED_ENUM(ECustomer3AnimationLoop, check = 2, sit = 4);
NAMED_ENUM(ECustomer3AnimationOnce, eating = 3, talk = 201, laugh = 202, shake_head = 203, sit_talk = 204);
NAMED_ENUM(ECustomer4AnimationLoop, idle = 0);
NAMED_ENUM(ECustomer4AnimationOnce, call = 2, eating = 3, but_refused = 4, doubt = 5, sit = 201, nod_head = 202,
           shy = 203, talk = 204);
// `take_box` here and `put_box` below pass isError from any state, because their names contain
// "box". `wipe` passes from "idle" or "sit", but not from "take_box".
NAMED_ENUM(EDeliverymanAnimationLoop, idle = 0, take_box = 2);
NAMED_ENUM(EDeliverymanAnimationOnce, put_box = 3, wipe = 4, endorse = 5, shake_hands = 6);
NAMED_ENUM(EFishAnimationLoop);
NAMED_ENUM(EFishAnimationOnce);
NAMED_ENUM(EBriskoAnimationLoop, idle = 0, hand_hip = 3, talk = 4, think = 5, look_screen = 7, phone_call = 8,
           hold_arm = 14, look_around = 19, sad = 22, proud = 23, listen = 27, say_yes = 32, idle_special1 = 33,
           sit_special1 = 34, idle_special2 = 35, run_away = 37, reading_magazines = 101, repair = 102, barbecue = 103,
           take_plate = 104, push_car = 105, pray = 106, check_pad = 107, waist_pain = 108);
// `Laugh` has a capital here and `laugh` has none in other lists. The text is handed on as
// spelled, so a change of case asks for another animation.
NAMED_ENUM(EBriskoAnimationOnce, greeting = 1, celebrate = 2, shake_head = 6, drink = 9, sharpen = 10, sit = 13,
           stretch = 20, yawn = 21, nod_head = 26, endorse = 29, doubt = 30, surprise = 31, angry = 36, point = 38,
           intercept = 39, sit_shake_head = 40, inspection = 201, command = 202, shake = 203, handclap = 204,
           look_screen_greeting = 205, wipe = 206, look_around2 = 207, sit_talk = 208, sit_finger = 209,
           collision_door = 210, itch = 211, build = 212, clear = 213, fan = 214, Laugh = 215, open_door = 216);
// `take_scarecrow` passes isError from any state, as the MainRole rule looks for "scarecrow" in
// the name alone.
NAMED_ENUM(EMainRoleAnimationLoop, idle = 0, look_screen = 1, hold_arm = 2, hand_hip = 4, talk = 9, think = 10,
           phone_call = 11, watering = 13, read_letter = 14, take_plate = 16, excite = 21, scared = 24, hope = 28,
           ordering = 32, check_book = 33, photograph = 34, check_phone = 35, listen = 38, say_yes = 43, say_no = 44,
           sit_read_magazine = 46, take_scarecrow = 47, take_Antique_box = 49, look_screen_greeting = 54,
           clean_window = 55, scared_back = 59, paint = 62, clean_floor = 64, run_away = 65, looking_for = 68,
           sit_think = 72, sit_rise = 101, play_piano = 102, construction_plans = 103, read_magazine = 104,
           sit_cold = 105);
// isError ties some of these to a state by their text: `look_45finger` and `look_45doubt` to
// "look_screen", `distrust` to "hold_arm". Rename them in both places.
NAMED_ENUM(EMainRoleAnimationOnce, hair = 3, shake_head = 5, hand_combine = 6, celebrate = 7, greeting = 8, clean = 15,
           sit = 18, sit_jump = 22, magic_cast = 23, shock = 26, surprise = 27, big_celebrate = 29, selfie = 40,
           small_magic_cast = 42, yawn = 45, doubt = 56, look_45finger = 57, look_45doubt = 60, distrust = 61,
           look_left = 66, look_right = 67, come_on = 69, conjure = 70, handclap = 71, sit_shake_head = 73,
           sit_hand_combine = 74, doubt2 = 202, think2 = 203, depressed = 204, surprised = 205, happy = 206,
           nod_head = 207, press = 208, jump = 209, refresh = 210, sit_talk = 211, raise_the_bucket = 212, cough = 213,
           yeah = 214, dance = 215, dance2 = 216, encourage = 217, worry = 218, angry = 219);
NAMED_ENUM(EParrotAnimationLoop, idle = 0, look_paint = 11, apple = 101, stand_ground = 102, lie = 103);
// `fall_wood`, `slip`, `fall_ground`, `talk` and `walk_pumo` are the names that the Parrot's rule
// lets follow "walk". `walk` itself is a once-only action here.
NAMED_ENUM(EParrotAnimationOnce, talk = 2, fall_wood = 3, slip = 4, happy = 5, trip = 6, arrogant = 7, fall_ground = 8,
           walk_pumo = 9, right_turn = 201, left_turn = 202, walk = 203, idle_talk = 204, fall = 205, intimate = 206,
           eat = 207, alarmed = 208, refuse = 209, collide_ground = 210);
// The Pilot's loops lie in the 200s and its once-only actions in the 100s, the reverse of the
// Researcher, so the range of a value does not tell its kind.
NAMED_ENUM(EPilotAnimationLoop, idle = 201, talk = 202, listen = 203, boxing = 204, play_guitar = 205, think = 206,
           use_PAD = 207);
NAMED_ENUM(EPilotAnimationOnce, laugh = 101, build = 102, doubt = 103, thanks = 104, sit = 105, handclap = 106,
           letme = 107, endorse = 108, depressed = 109, celebrate = 110);
NAMED_ENUM(EResearcherAnimationLoop, idle = 101, think = 102, talk = 103, calculation = 104, observation = 105,
           listen = 106, phonecall = 107, look_up = 108);
NAMED_ENUM(EResearcherAnimationOnce, handclap = 201, bow = 202, depressed = 203, build = 204, disagree = 205,
           introduce = 206, point_head = 207, nod_head = 208, recollect = 209, say_not = 210);
NAMED_ENUM(ERobotAnimationLoop);
NAMED_ENUM(ERobotAnimationOnce);

// The props of each character, by their place in its list; a value's name is the prop's template.
NAMED_ENUM(EBriskoItem, buxiugangguo, dao, dianhua, hongjiubei, modaobang, qianbi, chuyizazhi01, chuyizazhi02,
           kaoroujia, chui_zi);
// Without explicit values a name's position is its value. `unuse1` holds place 2 and so keeps
// `baozhi` at 3; removing it would shift every later prop down by one.
NAMED_ENUM(EButlerItem, shoupa, chuang_hu_tuo_ba, unuse1, baozhi, shengjing, tieqiao, za_zhi1, za_zhi2, gukeA_shouji);
NAMED_ENUM(EContractorItem, gongjvxiang, chui_zi, shua_zi, penwuqi);
// The same template may sit at different places: `gukeA_shouji` is 0 here and 8 in the Butler's
// list.
NAMED_ENUM(ECustomer1Item, gukeA_shouji);
NAMED_ENUM(ECustomer2Item, shoubao);
NAMED_ENUM(ECustomer3Item);
NAMED_ENUM(ECustomer4Item, shoubao2, hongjiubei);
NAMED_ENUM(EDeliverymanItem, xiangzi, ben);
// The unused names are placeholders that keep the rest in position, such as `shouji` at 5 and
// `saoba` at 19. New props belong at the end, after `za_zhi10` at 27.
NAMED_ENUM(EMainRoleItem, mabu, unuse1, unuse2, unuse3, unuse4, shouji, sashuihu, xin, hongjiubei, buxiugangguo,
           cai_dan, cai_dan_bi, unuse5, gu_dong_he_zi1, gu_dong_he_zi2, 没有用1, 没有用2, unuse6, unuse7, saoba, huabi,
           huaban, fangdajing, za_zhi4, za_zhi5, za_zhi6, za_zhi9, za_zhi10);
NAMED_ENUM(ERobotItem);

} // namespace map::actions
