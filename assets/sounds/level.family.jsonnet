// What the running level sounds like around the board: the energy meter, added moves, boosters, rewards
// and the flights of collected pieces to the top bar.
local sound(program, notes, gain=0, seconds=0.8, tempo=170) = {
  tempo: tempo,
  gain: gain,
  seconds: seconds,
  tracks: [{ program: program, notes: notes }],
};

local celesta = 8;
local glockenspiel = 9;
local musicBox = 10;
local vibraphone = 11;
local xylophone = 13;
local pizzicato = 45;
local harp = 46;
local strings = 48;
local flute = 73;
local kalimba = 108;

// A piece that leaves the board for the top bar: a short rise, pitched for its kind.
local flight(root) = sound(harp, root + ':1/8 ' + root + '>' + root + ':1/4', -9, 0.5);

{
  // Play begins, the first time and on a retry; then the level's own loop.
  'LevelStart.music': {
    tempo: 140,
    loop: false,
    seconds: 3,
    tracks: [
      { program: vibraphone, notes: 'G4:1/4 C5 E5 G5 C6:1', volume: 0.8 },
      { program: strings, notes: 'C4+E4+G4:2', volume: 0.4 },
    ],
  },
  'LevelRestart.music': {
    tempo: 140,
    loop: false,
    seconds: 3,
    tracks: [
      { program: vibraphone, notes: 'C5:1/4 G4 C5 E5 G5:1', volume: 0.8 },
      { program: strings, notes: 'A3+C4+E4:1 G3+B3+D4:1', volume: 0.4 },
    ],
  },

  '16EnergyFull.sound': sound(celesta, 'C6:1/8 E6 G6 C7:1/2', -2, 0.9),
  '37StepReward.sound': sound(glockenspiel, 'E6:1/8 B6:1/4', -10, 0.4),
  'Game_StepEat.sound': sound(kalimba, 'G5:1/8 D6:1/4', -6, 0.4),
  'Game_StepFly.sound': sound(flute, 'D5>A5:1/4', -10, 0.5),
  'UIPreGameItemUse.sound': sound(vibraphone, 'C5:1/8 G5 E6:1/2', -3),
  'UIFeastUse.sound': sound(musicBox, 'E5:1/8 G5 C6 E6:1/2', -3),
  'PlaneAddLayer.sound': sound(vibraphone, 'G5:1/8 D6:1/4', -6, 0.5),
  'Game_UnSelectAble.sound': sound(pizzicato, 'D4:1/8 C4:1/4', -6, 0.35),
  'Game_MultipleCollectClear.sound': sound(xylophone, 'C6:1/8 E6 G6 C7:1/3', -4),

  '19CatApear.sound': sound(kalimba, 'A5:1/8 E6:1/4 A6:1/4', -5, 0.6),
  'Game_BubbleCollectFly.sound': flight('E5'),
  'Game_ChipsFly.sound': flight('D5'),
  'Game_GrowHPFly.sound': flight('F5'),
  'Game_PlaneDesignFly.sound': flight('G5'),
  'Game_ChocolateFly.sound': flight('C5'),
  'Game_BigStagedCollectVFly.sound': flight('A4'),
  'Game_RotateColorsFly.sound': flight('B4'),
  'Game_InvokeBlockFly.sound': flight('F4'),
  'Game_GroupIceFly.sound': flight('A5'),
  'Game_FlowerFly.sound': flight('C6'),
  'Game_MultipleCollectFly.sound': flight('G4'),
  'Game_PizzaFly.sound': flight('D4'),
  'Game_JamJarFly.sound': flight('E4'),
  'Game_CatPawCandyFly.sound': flight('B5'),
}
