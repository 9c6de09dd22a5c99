// The state machine of every window made with widgets.window.
//
//   motion          "pop", "fade", "drop", "rise", "fromLeft" or "fromRight"
//   opens, closes   more triggers beside "move_in" and "move_out": names, or {name: clip} to play something else
//   cues            names, or {name: clip}, of triggers that play on top of whatever the window is doing
//   firstStepAfter  the cues, or "move_in", at whose end the window's first-step callback runs
local openSeconds = 0.36;
local closeSeconds = 0.18;
local defaultCue = { length: 0.6 };

local slide(axis, from) = {
  opening: { ['WindowFront:offset.' + axis]: [[0, from], [openSeconds, 0, 'OutBack']] },
  closing: { ['WindowFront:offset.' + axis]: [[0, 0], [closeSeconds, from, 'InQuad']] },
};
local motions = {
  pop: {
    opening: { 'WindowFront:scale': [[0, 0.7], [openSeconds, 1, 'OutBack']] },
    closing: { 'WindowFront:scale': [[0, 1], [closeSeconds, 0.8, 'InBack']] },
  },
  fade: { opening: {}, closing: {} },
  drop: slide('y', 400),
  rise: slide('y', -400),
  fromLeft: slide('x', -500),
  fromRight: slide('x', 500),
};

local alphas(back, front) = { 'WindowBack:alpha': back, 'WindowFront:alpha': front };
local unseen = { tracks: alphas(0, 0) };
local byName(triggers) = if std.isArray(triggers) then { [name]: null for name in triggers } else triggers;

function(motion, opens, closes, cues, firstStepAfter)
  local fadeIn = alphas([[0, 0], [0.22, 1]], [[0, 0], [0.12, 1]]);
  local fadeOut = alphas([[0, 1], [closeSeconds, 0]], [[0, 1], [closeSeconds, 0, 'InQuad']]);
  // A clip of the window's own fades like the usual one, and lasts at least as long.
  local phase(triggers, fades, usual, state) = {
    [name]: state {
      local own = triggers[name],
      clip: if own == null then { tracks: fades + usual } else own { tracks: fades + std.get(own, 'tracks', {}) },
    }
    for name in std.objectFields(triggers)
  };
  local opening = phase({ move_in: null } + byName(opens), fadeIn, motions[motion].opening, {
    behaviours: ['UIStateMachineShow'],
    next: 'open',
  });
  local closing = phase({ move_out: null } + byName(closes), fadeOut, motions[motion].closing, { next: 'closed' });
  local firstStep = { hold: true, behaviours: ['UIStateMachineFinishStep1'] };
  local cue(name, clip) =
    { clip: clip }
    + if std.get(clip, 'loop', false) then {}
    else { next: if std.member(firstStepAfter, name) then 'firstStepDone' else 'cueDone' };
  local cueStates =
    std.mapWithKey(function(name, own) cue(name, if own == null then defaultCue else own), byName(cues));
  local triggersOf(states) = { [name]: name for name in std.objectFields(states) };

  local life = {
    start: 'unopened',
    states: opening + closing + {
      unopened: { clip: unseen },
      open: if std.member(firstStepAfter, 'move_in') then firstStep else { hold: true },
      closed: { clip: unseen, behaviours: ['UIStateMachineClose'] },
    },
    any: triggersOf(opening + closing),
  };
  local cueing = {
    name: 'Cues',
    start: 'noCue',
    states: cueStates { noCue: {}, cueDone: { hold: true }, firstStepDone: firstStep },
    any: triggersOf(cueStates),
  };
  { layers: if cueStates == {} then [life] else [life, cueing] }
