// The pieces' own motions, which every piece view shares: how a piece lands, swaps, bounces back, hints, is eaten and
// leaves and re-enters a reshuffle. The triggers are the names of the piece's animation states; "None" is rest.
local effects = import 'effects.libsonnet';
local motion = import 'motion.libsonnet';

local body = 'Body';

// A sprite of the pieces' atlas; without a name, the view chooses it.
local picture(name, sprite, order) = {
  name: name,
  components: [{ type: 'SpriteRenderer', order: order } + if sprite != null then { sprite: 'Match3Atlas_GameElement/' + sprite } else {}],
};
local both(clip) = motion.together([clip(body), clip('Shadow')]);

local directions = ['Left', 'Right', 'Up', 'Down'];
local step = { Left: [-14, 0], Right: [14, 0], Up: [0, 14], Down: [0, -14] };
local swapKinds = ['Active', 'Passive', 'Rope', 'Empty', 'ItemOvengloves'];

// A short lean the way the piece goes, which the level's own movement carries across.
local lean(direction) = motion.clip('offset', [[0, [0, 0]], [0.1, step[direction], 'OutQuad'], [0.2, [0, 0], 'InQuad']], body);
// For a swap that comes to nothing the level leaves the pieces where they are, so each one crosses into the other's
// cell and comes home by itself, with its shadow, within the bounce's 0.4 s: the player sees the swap tried and undone.
local cell = 120;
local refuse(direction) =
  local across = [step[direction][0] / 14 * cell, step[direction][1] / 14 * cell];
  local recoil = [-step[direction][0] / 2, -step[direction][1] / 2];
  both(function(path) motion.clip('offset', [
    [0, [0, 0]], [0.16, across, 'OutQuad'], [0.33, [0, 0], 'InOutQuad'], [0.37, recoil, 'OutQuad'], [0.4, [0, 0], 'InQuad'],
  ], path));

local once = {
  DropDown: motion.squash(0.12, 0.25, body),
  RestortIn: motion.together([motion.pop(0.3, 0, body), motion.fadeIn(0.2, 'Shadow')]),
  PlaneLayerAdd: motion.punch(1.25, 0.3, body),
  RandboxGenerate: motion.pop(0.35, 0.2, body),
  Help: motion.together([motion.punch(1.12, 0.4, body), motion.after(0.5, motion.punch(1.12, 0.4, body))]),
  HelpLock: motion.wobble(8, 0.45, 4, body),
} + {
  ['To%s_%s' % [d, kind]]: lean(d)
  for d in directions
  for kind in swapKinds
} + {
  ['To%s_%s_Failed' % [d, kind]]: refuse(d)
  for d in directions
  for kind in ['Active', 'Passive']
};

local lasting = {
  Eat: motion.together([motion.popOut(0.2, 0, body), motion.fadeOut(0.15, 'Shadow')]),
  RainbowEatAnim: motion.together([
    motion.clip('turn', [[0, 0], [0.4, -360]], body),
    motion.popOut(0.4, 0, body),
    motion.fadeOut(0.2, 'Shadow'),
  ]),
  RestortOut: motion.together([motion.popOut(0.25, 0, body), motion.fadeOut(0.2, 'Shadow')]),
};

{
  local lib = self,

  // The machine of every piece. "ClickScale" lifts a pressed piece; "StaticAnimIdle" stills a special under a cage.
  animator: motion.animator({
    parameters: { ClickScale: false, StaticAnimIdle: false },
    start: 'None',
    states:
      { None: { on: { ClickScale: 'Pressed' } }, Pressed: { clip: motion.clip('stretch', [[0, 1], [0.12, 1.12, 'OutQuad']], body), hold: true, on: { '!ClickScale': 'None' } } }
      + std.mapWithKey(function(_, clip) { clip: clip, next: 'None' }, once)
      + std.mapWithKey(function(_, clip) { clip: clip, hold: true }, lasting),
    any: { [name]: name for name in std.objectFields(once) + std.objectFields(lasting) + ['None'] },
  }),

  picture(name, sprite, order=0):: picture(name, sprite, order),

  // A piece view: `view` is its component, and `parts` the pictures that it has besides its body, shadow and cage.
  block(type, view, bodySprite=null, shadowSprite=null, parts=[], fields={}):: {
    name: 'Match3Block_' + type,
    components: [{ type: view, anim: '.', body: 'Body', shadow: 'Shadow', cage: 'Cage' } + fields, lib.animator],
    children: [
      picture('Shadow', shadowSprite, 0),
      picture('Body', bodySprite, 5),
      picture('Cage', null, 8) + { active: false },
    ] + parts,
  },
}
