// The animator that all characters share. The game plays their own actions by swapping clips into its "custom" states.
local clearsSignal = ['RoleStateMachineAnimOnce'];
// Holds the action's props for as long as the state lasts.
local holdsProps = ['RoleStateMachineCustomItem3Clip'];

// The stand-in of a slot, which plays when an action lacks that clip.
local slot(name, loop=false) = { name: name, length: 0.5, loop: loop };
local step(clip, next, last=[]) = { clip: slot(clip), behaviours: holdsProps + last, next: next };

// The ways out of any state that can be interrupted.
local onward = {
  idle: 'idle',
  walk: 'walk',
  sit: 'sit.down',
  custom_once: 'custom_once',
  custom_loop: 'custom_loop',
  custom_once3clip: 'once3.idle_to',
  custom_loop3clip: 'loop3.idle_to',
  custom_loop5clip: 'loop5.idle_to',
};
local seated = onward {
  idle: 'sit.up',
  sit: 'sit.sit',
  custom_once: 'sit.once',
  custom_loop: 'sit.loop',
};

// `clips` has idle, walk and sit, and may have sitDown, standUp and blink.
function(clips) {
  parameters: { AnimSignal: false },
  triggers: ['custom_once5clip'],
  layers: [
    {
      name: 'Base',
      start: 'idle',
      fade: 0.15,
      states: {
        idle: { clip: clips.idle, on: onward },
        walk: { clip: clips.walk, on: onward },

        'sit.down': { clip: std.get(clips, 'sitDown', { length: 0.01 }), behaviours: clearsSignal, next: 'sit.sit' },
        'sit.sit': { clip: clips.sit, on: seated },
        'sit.once': step('custom_once', 'sit.sit', clearsSignal),
        'sit.loop': { clip: slot('custom_loop', true), behaviours: holdsProps, on: seated },
        'sit.up': { clip: std.get(clips, 'standUp', { length: 0.01 }), next: 'idle' },

        custom_once: step('custom_once', 'idle', clearsSignal) { on: onward },
        custom_loop: { clip: slot('custom_loop', true), behaviours: holdsProps, on: onward },

        'once3.idle_to': step('custom_idle_to', 'once3.main'),
        'once3.main': step('custom_once', 'once3.to_idle'),
        'once3.to_idle': step('custom_to_idle', 'idle', clearsSignal),

        // A walk keeps this kind of action, and "idle" then goes back to it.
        'loop3.idle_to': step('custom_idle_to', 'loop3.custom_loop3clip'),
        'loop3.custom_loop3clip': {
          clip: slot('custom_loop', true),
          behaviours: holdsProps,
          on: onward { idle: 'loop3.to_idle', walk: 'loop3.carry' },
        },
        'loop3.carry': {
          clip: clips.walk { name: 'custom_walk' },
          behaviours: holdsProps,
          on: onward { idle: 'loop3.custom_loop3clip', walk: 'loop3.carry' },
        },
        'loop3.to_idle': step('custom_to_idle', 'idle'),

        'loop5.idle_to': step('custom_idle_to', 'loop5.idle_to2'),
        'loop5.idle_to2': step('custom_idle_to2', 'loop5.custom_loop5clip'),
        'loop5.custom_loop5clip': {
          clip: slot('custom_loop', true),
          behaviours: holdsProps,
          on: onward { idle: 'loop5.to_idle2' },
        },
        'loop5.to_idle2': step('custom_to_idle2', 'loop5.to_idle'),
        'loop5.to_idle': step('custom_to_idle', 'idle'),
      },
    },
    { name: 'UperBody', start: 'idle', states: { idle: {} } },
    { name: 'Head', start: 'idle', states: { idle: { clip: std.get(clips, 'blink') } } },
  ],
}
