local chime(program, notes, gain=0) = { tempo: 160, gain: gain, seconds: 0.9, tracks: [{ program: program, notes: notes }] };
local celesta = 8;
local glockenspiel = 9;
local marimba = 12;
local harp = 46;

{
  '29StarFly.sound': chime(harp, 'C5:1/8 E5 G5 C6 E6 G6:1/2', -3),
  '30StarFlyEnd.sound': chime(celesta, 'G6:1/4 C7+E7:1'),
  '31CoinFly.sound': chime(marimba, 'G5:1/8 C6:1/4', -9),
  '32CoinFlyEnd.sound': chime(glockenspiel, 'B5:1/6 E6:1/2', -6),
  'UIHeartFlyEnd.sound': chime(marimba, 'C5+E5:1/3 G5+C6:1'),
  'UIRewardFlyEnd.sound': chime(celesta, 'C6:1/4 G6:1'),
}
