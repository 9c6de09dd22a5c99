// Clips, animators, tweeners and scripts; docs/motion.md has their formats.
//
//     components: [motion.animator(motion.reactions({ Hit: motion.shake() }, idle=motion.bob(path='Body')))]
//
// Every clip recipe takes the `path` of the object to move, by default the one that plays it, and works from that
// object's authored placement and colour.
local track(path, property) = if path == '' then property else path + ':' + property;
local pair(value) = if std.isArray(value) then value else [value, value];
local isKeyed(keys) = std.isArray(keys) && std.isArray(keys[0]);
local longest(times) = std.foldl(std.max, times, 0);
local triggersOf(states) = { [name]: name for name in std.objectFields(states) };

{
  local motion = self,

  // Clips

  clip(property, keys, path='', loop=false):: { loop: loop, tracks: { [track(path, property)]: keys } },

  pause(seconds):: { length: seconds },

  lengthOf(clip)::
    local keys = std.flattenArrays(std.filter(isKeyed, std.objectValues(std.get(clip, 'tracks', {}))));
    std.get(clip, 'length', longest([key[0] for key in keys + std.get(clip, 'events', [])])),

  // Played side by side. Looping clips should have the same length.
  together(clips):: {
    loop: std.length([clip for clip in clips if std.get(clip, 'loop', false)]) > 0,
    tracks: std.foldl(function(all, clip) all + std.get(clip, 'tracks', {}), clips, {}),
    events: std.flattenArrays([std.get(clip, 'events', []) for clip in clips]),
    length: longest(std.map(motion.lengthOf, clips)),
  },

  // Stays at its first frame for so long.
  after(seconds, clip):: clip {
    local later(keys) = [[key[0] + seconds] + key[1:] for key in keys],
    tracks: std.mapWithKey(function(_, keys) if isKeyed(keys) then later(keys) else keys, std.get(clip, 'tracks', {})),
    events: later(std.get(clip, 'events', [])),
    length: motion.lengthOf(clip) + seconds,
  },

  // `recipe(path)` for each object, one after another.
  staggered(paths, recipe, interval=0.06)::
    motion.together([motion.after(i * interval, recipe(paths[i])) for i in std.range(0, std.length(paths) - 1)]),

  pop(seconds=0.3, from=0, path=''):: motion.clip('stretch', [[0, from], [seconds, 1, 'OutBack']], path),
  popOut(seconds=0.2, to=0, path=''):: motion.clip('stretch', [[0, 1], [seconds, to, 'InBack']], path),
  fadeIn(seconds=0.2, path=''):: motion.clip('fade', [[0, 0], [seconds, 1]], path),
  fadeOut(seconds=0.2, path=''):: motion.clip('fade', [[0, 1], [seconds, 0]], path),
  slideIn(from, seconds=0.35, ease='OutBack', path='')::
    motion.clip('offset', [[0, from], [seconds, [0, 0], ease]], path),
  slideOut(to, seconds=0.25, ease='InBack', path=''):: motion.clip('offset', [[0, [0, 0]], [seconds, to, ease]], path),
  shown(active=true, path=''):: motion.clip('active', active, path),

  // Swells and settles.
  punch(scale=1.25, seconds=0.3, path='')::
    motion.clip('stretch', [[0, 1], [seconds * 0.3, scale, 'OutQuad'], [seconds, 1, 'OutBack']], path),

  // Flattens and springs back, as on landing.
  squash(amount=0.15, seconds=0.3, path=''):: motion.clip('stretch', [
    [0, [1, 1]],
    [seconds * 0.25, [1 + amount, 1 - amount], 'OutQuad'],
    [seconds * 0.6, [1 - amount / 3, 1 + amount / 3], 'InOutSine'],
    [seconds, [1, 1], 'InOutSine'],
  ], path),

  hop(height=30, seconds=0.45, path='')::
    motion.clip('offset.y', [[0, 0], [seconds * 0.35, height, 'OutQuad'], [seconds, 0, 'OutBounce']], path),

  local dyingAway(reach, seconds, swings) =
    [[0, 0]] + [
      [seconds * i / (swings + 1), reach * (if i % 2 == 1 then 1 else -1) * (swings + 1 - i) / swings, 'InOutSine']
      for i in std.range(1, swings + 1)
    ],
  shake(reach=10, seconds=0.35, swings=5, path=''):: motion.clip('offset.x', dyingAway(reach, seconds, swings), path),
  wobble(degrees=10, seconds=0.45, swings=4, path=''):: motion.clip('turn', dyingAway(degrees, seconds, swings), path),

  // One sprite after another.
  flipbook(sprites, perSecond=12, loop=true, path='', component='SpriteRenderer')::
    motion.clip(
      component + '.sprite', [[i / perSecond, sprites[i]] for i in std.range(0, std.length(sprites) - 1)], path, loop
    ) + { length: std.length(sprites) / perSecond },

  // Clips that loop

  local thereAndBack(from, to, seconds) = [[0, from], [seconds / 2, to, 'InOutSine'], [seconds, from, 'InOutSine']],
  pulse(scale=1.08, seconds=1.2, path=''):: motion.clip('stretch', thereAndBack(1, scale, seconds), path, true),
  bob(height=8, seconds=1.6, path=''):: motion.clip('offset.y', thereAndBack(0, height, seconds), path, true),
  sway(degrees=4, seconds=2, path=''):: motion.clip('turn', thereAndBack(-degrees, degrees, seconds), path, true),
  blink(dimmest=0.3, seconds=1, path=''):: motion.clip('fade', thereAndBack(1, dimmest, seconds), path, true),
  // Clockwise, unless `degrees` is positive.
  spin(seconds=8, degrees=-360, path=''):: motion.clip('turn', [[0, 0], [seconds, degrees]], path, true),

  // Animator graphs

  // The trigger of each name plays its clip, from whatever state. `once` then go back to "idle"; `lasting` stay at
  // their last frame, or loop, until the next trigger. The trigger "idle" goes back at any time.
  reactions(once={}, lasting={}, idle=null):: {
    start: 'idle',
    states:
      { idle: { clip: idle } }
      + std.mapWithKey(function(_, clip) { clip: clip, next: 'idle' }, once)
      + std.mapWithKey(function(_, clip) { clip: clip }, lasting),
    any: triggersOf(self.states),
  },

  // Plays `intro` each time the object is activated and then `idle`, with reactions as above.
  entrance(intro, idle=null, once={}, lasting={})::
    motion.reactions(once, lasting, idle) + { start: 'intro', states+: { intro: { clip: intro, next: 'idle' } } },

  // Follows a flag.
  switch(flag, on, off=null, fade=0.1):: {
    parameters: { [flag]: false },
    start: 'off',
    fade: fade,
    states: { off: { clip: off, on: { [flag]: 'on' } }, on: { clip: on, on: { ['!' + flag]: 'off' } } },
  },

  // Components

  animator(graph):: { type: 'Animator', graph: graph },
  // Plays the clip each time the object is activated.
  playing(clip):: motion.player({ main: clip }, 'main'),
  // Without `auto` it waits for the game.
  player(clips, auto=null)::
    { type: 'ClipPlayer', clips: clips, autoPlay: auto != null, [if auto != null then 'clip']: auto },
  figure(clips, auto=null):: motion.player(clips, auto) + { type: 'Figure' },
  script(script):: { type: 'ScriptRunner', script: script },

  local tweener(type, from, to, seconds, curve) = { type: type, from: from, to: to, duration: seconds, curve: curve },
  moveTweener(from=[0, 0], to=[0, 0], seconds=0.5, curve='InOutSine')::
    tweener('PositionTweener', from, to, seconds, curve),
  scaleTweener(from=0, to=1, seconds=0.3, curve='OutBack')::
    tweener('ScaleTweener', pair(from) + [1], pair(to) + [1], seconds, curve),
  turnTweener(from=0, to=0, seconds=0.3, curve='InOutSine')::
    tweener('RotationTweener', [0, 0, from], [0, 0, to], seconds, curve),
  alphaTweener(from=0, to=1, seconds=0.2, curve='Linear'):: tweener('AlphaTweener', from, to, seconds, curve),
  colorTweener(from, to, seconds=0.2, curve='Linear'):: tweener('ColorTweener', from, to, seconds, curve),
}
