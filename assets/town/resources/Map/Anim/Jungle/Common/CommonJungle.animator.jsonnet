// The animator of clutter that has none of its own. A JungleAnimRef replaces its clips by name.
local motion = import 'motion.libsonnet';

{
  start: 'idle',
  states: {
    idle: { clip: { name: 'CommonJungleIdle', length: 1 }, on: { press: 'press' } },
    press: { clip: motion.squash(0.08) { name: 'CommonJunglePress' }, next: 'idle' },
    show: { clip: motion.pop(0.4) { name: 'CommonJungleShow' }, next: 'idle' },
    clear: { clip: motion.popOut(0.4) { name: 'CommonJungleClear' } },
  },
}
