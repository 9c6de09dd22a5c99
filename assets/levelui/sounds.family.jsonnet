// The sounds and short tunes of the level windows.
local marimba = 12;
local celesta = 8;
local glockenspiel = 9;
local brass = 61;
local strings = 48;
local piano = 0;

{
  'Purchase.sound': { tempo: 200, seconds: 0.8, tracks: [
    { program: glockenspiel, notes: 'E6:1/8 G6 C7:1/2' },
    { program: marimba, notes: 'C5+E5:1/8 r G5+C6:1/2', volume: 0.6 },
  ] },
  'UIGiveUpConfirm.sound': { tempo: 150, seconds: 0.7, tracks: [{ program: marimba, notes: 'E5:1/8 C5:1/8 G4:1/2' }] },
  'Game_Collect.sound': { tempo: 240, gain: -4, seconds: 0.35, tracks: [{ program: celesta, notes: 'A5:1/8 E6:1/4' }] },
  'LevelWin.music': { tempo: 132, loop: false, reverb: 0.3, tracks: [
    { program: brass, notes: 'G4:1/4 C5 E5 G5:1/2 E5:1/4 G5:2' },
    { program: strings, notes: 'C4+E4:1 E4+G4:1 C4+E4+G4:2', volume: 0.5 },
    { drums: true, notes: 'kick:1/2 hat snare hat kick:1/2 crash:2' },
  ] },
  'LevelFail.music': { tempo: 96, loop: false, reverb: 0.3, tracks: [
    { program: piano, notes: 'E5:1/2 D5 C5 B4:1 G4:2' },
    { program: strings, notes: 'A3+C4:2 G3+B3:2', volume: 0.45 },
  ] },
}
