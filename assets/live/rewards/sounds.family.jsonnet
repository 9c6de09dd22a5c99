// The sounds of windows opening and closing, of the reward windows and of the wheel.
local tune(program, notes, gain=0, seconds=1.2, tempo=150) =
  { tempo: tempo, gain: gain, seconds: seconds, tracks: [{ program: program, notes: notes }] };
local glockenspiel = 9;
local marimba = 12;
local xylophone = 13;
local harp = 46;
local pizzicato = 45;

{
  // Any window that opens over the game, and closes again.
  '26UIIn.sound': tune(harp, 'G4:1/16 C5 E5:1/4', -8, 0.5, 200),
  '27UIOut.sound': tune(harp, 'E5:1/16 C5 G4:1/4', -10, 0.5, 200),
  // A box appears with its rewards.
  'UIRewardShow.sound': {
    tempo: 140,
    seconds: 1.4,
    tracks: [
      { program: glockenspiel, notes: 'C6:1/8 E6 G6 C7:1/2' },
      { program: harp, notes: 'C4+G4+C5:1', volume: 0.6 },
    ],
  },
  // Not now: a low double knock.
  'UIDisable.sound': tune(marimba, 'E3:1/8 r:1/16 C3:1/4', -4, 0.5),
  // The wheel is set going.
  'UIEnergyLotteryPlay.sound': tune(xylophone, 'G4:1/16 C5 E5 G5 C6:1/4', -2, 0.8, 180),
  // Ticks as the slots pass the pointer, slowing down.
  'UIEnergyLotterySpin.sound': tune(pizzicato, 'C6:1/16 C6 C6 C6 C6 C6:1/12 C6 C6:1/8 C6 C6:1/6 C6:1/4 C6:1/3', -8, 1.8, 120),
}
