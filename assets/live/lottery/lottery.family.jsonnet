// The energy lottery: the wheel window, its prize window, the counter over the board and the bar on the win window.
local motion = import 'motion.libsonnet';
local w = import 'widgets.libsonnet';

local picture(name) = 'UIEnergyLottery/' + name;
local radius = 300;

// One slot of the wheel. It is turned to its place, so its contents stand out along the radius.
local slot = w.group('template', [
  w.group('Content', [
    w.item('mode1', null, null, 130),
    w.group('mode2', [w.image('Bag', null, 140)], 140) + w.hidden,
  ], 150) + w.at(0, radius * 0.66),
], 10);

local panel(name, children) = w.card(name, [560, 300], children);
// The face of a spin button: the button itself is the group around it, so that taps reach it.
local face(name, paint) = w.sliced(name, w.theme.sprite('Button', paint), [400, 120]) + { image+: { borderScale: 120 / 132 } };
// Two lines where a language needs them.
local note(name, words) = w.text(name, words, 'caption', [500, 90]);

local energy = panel('EnergyPanel', [
  w.group('EnergyHasTimes', [
    w.image('Bolt', picture('Energy'), 84) + w.at(-120, 0),
    w.text('NormalTimes', null, 'heading', [300, 70]) + w.at(50, 0),
  ], [460, 90]) + w.pin('top', 0, -70) + w.clickable + { control+: { pressedScale: 1 } },
  w.group('EnergyNoTimes', [note('NoTimesText', 'UIEnergyLottery_EnergyDone')], [500, 90]) + w.pin('top', 0, -70),
  // Its code plays the spin's sounds, or the refusal's.
  w.group('EnergyBtn', [
    w.group('EnergyEnable', [
      face('On', 'green') + w.at(0, 0),
      w.text('EnergyEnableText', 'UIEnergyLottery_Spin', w.on('green', 50), [360, 80]) + w.at(0, 8),
    ], [400, 120]),
    w.group('EnergyDisable', [
      face('Off', 'grey') + w.at(0, 0),
      w.text('EnergyDisableText', null, w.on('grey', 34), [360, 80]) + w.at(0, 8),
    ], [400, 120]),
  ], [400, 120]) + w.pin('bottom', 0, 70) + w.clickable + w.soundedByCode,
]);

local video = panel('ADSBtnRoot', [
  w.group('ADSHasTimes', [note('ADSTimes', null)], [500, 90]) + w.pin('top', 0, -70),
  w.group('ADSNoTimes', [note('ADSNoTimesText', 'UIEnergyLottery_ADSDone')], [500, 90]) + w.pin('top', 0, -70),
  w.group('ADSBtn', [
    w.group('ADSEnable', [
      face('On', 'blue') + w.at(0, 0),
      w.icon('Video', 'video', 64) + w.at(-120, 6),
      w.text('ADSTextEnable', null, w.on('blue', 44), [240, 80]) + w.at(40, 8),
    ], [400, 120]),
    w.group('ADSDisable', [
      face('Off', 'grey') + w.at(0, 0),
      w.icon('Clock', 'clock', 60) + w.at(-120, 6),
      w.text('ADSTextDisable', null, w.on('grey', 44), [240, 80]) + w.at(40, 8),
    ], [400, 120]),
  ], [400, 120]) + w.pin('bottom', 0, 70) + w.clickable,
]);

{
  'UIEnergyLottery.template': w.window([
    w.group('Wheel', [
      w.image('WheelShadow', 'Theme/Circle', 2 * radius + 140) + w.tint('#0D3B3F80') + w.at(8, -14),
      w.image('WheelBase', picture('Wheel'), 2 * radius + 20) + w.holding(w.group('Items', [], 10)),
      w.image('WheelRim', picture('WheelRim'), 2 * radius + 110),
      w.image('WheelHub', picture('WheelHub'), 150),
      w.image('Pointer', picture('Pointer'), [100, 150]) + w.at(0, radius + 40),
    // A turn of the wheel is read by its angle, so its slots keep their order round it in every language.
    ], 2 * radius + 110) + w.at(-380, -10) + w.leftToRight,
    w.group('Side', [
      w.ribbon('TitleRibbon', 'UIEnergyLottery_Title', 640, 'orange') + w.at(0, 330),
      energy + w.at(0, 80),
      video + w.at(0, -250),
    ], [640, 800]) + w.at(460, 0),
    w.group('Templates', [slot], 10) + w.at(0, -3000),
    // The free spin's code plays its sounds too; the video's button keeps its click, as a video has none.
    w.button('FreeBtn', 'UIEnergyLottery_Spin', size=[300, 110]) + w.soundedByCode + w.at(460, -460) + w.hidden,
    w.image('FTUEImage', 'Theme/Icon_arrowDown', 90) + w.at(460, 220) + w.playing(motion.bob(12, 0.8)),
    w.closeButton() + w.pin('topRight', -60, -60),
    w.layer('Mask', []) + w.with('Image', { solid: true, color: '#00000000', blocksPointer: true }),
  ], cues={
    play: motion.together([motion.punch(1.04, 0.3, 'Wheel'), motion.shake(6, 0.3, 4, 'Pointer')]),
    quit_play: motion.together([motion.punch(1.12, 0.4, 'Pointer'), motion.pulse(1.03, 0.5, 'WheelRim')]),
  }),

  'UIEnergyLotteryRewardOpen.template': w.window([
    w.dialog('Body', 'UIEnergyLottery_Won', [
      w.group('BoxArea', [
        w.rays('Rays', 520),
        w.image('Box (1)', 'UIGiftBag/GiftBag_3_Bottom', [280, 60]) + w.at(0, -96),
        w.image('Box', 'UIGiftBag/GiftBag_3', [240, 180]) + w.at(0, -16),
        w.image('Box (2)', 'UIGiftBag/GiftBag_3_Top', [260, 150]) + w.at(0, 88),
      ], [800, 300]),
      w.row('Items', [], gap=30) + w.size(800, 170),
    ], width=900, close=null, buttons=[w.button('Close', 'UIDailyReward_Collect')]),
    w.group('Templates', [w.item('template', null, null, 150)], 10) + w.at(0, -3000),
  ], cues={
    click: motion.together([
      motion.clip('offset.y', [[0, 0], [0.25, 90, 'OutQuad']], 'Box (2)'),
      motion.fadeOut(0.25, 'Box (2)'),
    ]),
  }),

  'UIEnergyLotteryEffect.template': w.window([
    w.pill('Counter', picture('Energy'), 'NumLabel', 240) + w.holding(w.digits('Num', 52, 3, 'gold') + w.at(30, 2))
    + w.pin('topRight', -260, -190),
  ], dim=false, motion='fromRight'),

  'UIEnergyLottery_Progress.template': w.group('UIEnergyLottery_Progress', [
    // The light goes under the bolt.
    w.glow('FX_Particles_StageInfo', 260, '#FFE98A') + w.at(-220, 4) + w.hidden,
    w.glow('FX_Particles_StageWin', 200, '#FFF2B0') + w.at(-220, 4) + w.hidden,
    w.bar('Bar', [440, 56], 'gold', label='ProgressText') + w.at(30, 0),
    w.image('Bolt', picture('Energy'), 96) + w.at(-220, 4),
    w.group('linker', [w.image('Link', 'Theme/Icon_arrowRight', 60)], 60) + w.at(280, 0),
  ], [520, 110]) + w.with('ClipPlayer', {
    clips: {
      UIEnergyLottery_Progress_Flicker: motion.together([motion.pulse(1.08, 0.8, 'Bolt'), motion.blink(0.5, 0.8, 'Bar')]),
      UIEnergyLottery_Progress_Idle: motion.pulse(1.03, 1.6, 'Bolt'),
    },
  }) + w.with('UIEnergyLottery_Progress', {
    progress: 'ProgressText',
    slider: 'Bar',
    anim: '.',
    linker: 'linker',
    FX_Particles_StageInfo: 'FX_Particles_StageInfo',
    FX_Particles_StageWin: 'FX_Particles_StageWin',
  }),
}
