// What the board itself sounds like: swaps, landings, eating, specials and obstacles.
local sound(program, notes, gain=0, seconds=0.8, tempo=180) = {
  tempo: tempo,
  gain: gain,
  seconds: seconds,
  tracks: [{ program: program, notes: notes }],
};
local drum(notes, gain=0, seconds=0.6) = { tempo: 180, gain: gain, seconds: seconds, tracks: [{ drums: true, notes: notes }] };

local celesta = 8;
local glockenspiel = 9;
local vibraphone = 11;
local marimba = 12;
local xylophone = 13;
local tubularBells = 14;
local pizzicato = 45;
local harp = 46;
local timpani = 47;
local brass = 61;
local flute = 73;
local whistle = 78;
local kalimba = 108;
local woodblock = 115;
local synthDrum = 118;

// One rising step more for each link of a cascade.
local blast(pitch, drums, gain) = {
  tempo: 180,
  gain: gain,
  seconds: 0.9,
  tracks: [{ program: timpani, notes: pitch + ':1/4' }, { drums: true, notes: drums, volume: 0.8 }],
};

local combo(n) = sound(marimba, std.join(' ', [['C5', 'E5', 'G5', 'C6', 'E6'][i] + ':1/8' for i in std.range(0, n - 1)]) + ' G6:1/2', -2);

{
  '1Eat.sound': sound(marimba, 'G5+C6:1/4', -8, 0.35),
  '13Move.sound': sound(kalimba, 'E5:1/8 A5:1/4', -8, 0.35),
  '14MoveFailed.sound': sound(pizzicato, 'A4:1/8 E4:1/4', -6, 0.4),
  '15Drop.sound': drum('lowwoodblock:1/8', -14, 0.2),
  '2CreateBomb.sound': sound(vibraphone, 'C5:1/8 G5 C6+E6:1/2', -2),
  '8PassiveCreateBomb.sound': sound(vibraphone, 'G4:1/8 C5+E5:1/2', -5),
  'PlaneCreate.sound': sound(whistle, 'C5>C6:1/2', -6, 0.6),
  'Combo1.sound': combo(1),
  'Combo2.sound': combo(2),
  'Combo3.sound': combo(3),
  'Combo4.sound': combo(4),
  'Combo5.sound': combo(5),
  // A bomb goes off, deeper and fuller for the wider blasts.
  'BombExplode1.sound': blast('G3', 'kick:1/8 lowtom:1/4', -3),
  'BombExplode2.sound': blast('E3', 'kick:1/8 lowtom:1/4', -2),
  'BombExplode3.sound': blast('C3', 'kick:1/16 kick lowtom:1/4 splash', -1),
  'BombExplode4.sound': blast('A2', 'kick:1/16 kick lowtom:1/8 lowtom crash:1/2', 0),
  // A plane takes off for its target, and lands on it.
  'PlaneFly.sound': sound(flute, 'E5>B5:1/3', -8, 0.5),
  'PlaneHit.sound': { tempo: 180, gain: -4, seconds: 0.4, tracks: [
    { program: pizzicato, notes: 'G4:1/8' },
    { drums: true, notes: 'lowtom:1/8', volume: 0.7 },
  ] },
  // The hammer comes down on its cell.
  '23UseHammer.sound': { tempo: 180, gain: -2, seconds: 0.6, tracks: [
    { program: timpani, notes: 'C3:1/4' },
    { drums: true, notes: 'kick:1/16 lowtom:1/8 woodblock:1/4', volume: 0.8 },
  ] },
  'Game_MatchBombEat.sound': sound(timpani, 'C3:1/4 G2:1/2', -2, 0.7),
  'Game_Rope.sound': sound(pizzicato, 'D3:1/8 D3:1/8', -6, 0.35),
  'Game_AddStep.sound': sound(celesta, 'C6:1/8 E6 G6:1/2', -3),
  '18EatAColorEffect.sound': sound(celesta, 'C7:1/16', -14, 0.2),
  'Game_EatAColor.sound': sound(tubularBells, 'C5+E5+G5:1/2 C6:1', -2, 1.2),
  'Game_EatAcolor2.sound': sound(tubularBells, 'C4+G4:1/4 C5+E5+G5:1/4 C6+E6+G6:1', 0, 1.5),
  'PlaneExplode.sound': sound(flute, 'G5:1/16 E5:1/16 C5:1/4', -6, 0.45),
  'Game_NestOut.sound': sound(flute, 'A5:1/8 C6 E6:1/4', -6, 0.5),
  'Game_CollectBoardCollet.sound': sound(xylophone, 'E6:1/8', -6, 0.3),
  'Game_CollectBoardClear.sound': sound(glockenspiel, 'C6:1/8 E6 G6 C7:1/2', -3),
  'HitBox1.sound': drum('lowtom:1/8 woodblock:1/4', -4, 0.4),
  'HitBox2.sound': drum('woodblock:1/8', -6, 0.3),
  'Cage.sound': sound(glockenspiel, 'F#6:1/16 C6:1/8', -6, 0.35),
  'Game_BubbleCoverHit.sound': sound(celesta, 'A6:1/16 E7:1/8', -8, 0.3),
  'Game_BubbleCollectHit.sound': sound(harp, 'C6:1/16 G6:1/8', -8, 0.35),
  'Game_LinkHit.sound': sound(xylophone, 'D5:1/8', -6, 0.3),
  'Game_LinkClear.sound': sound(xylophone, 'A5:1/8 D6:1/4', -6, 0.4),
  // The celebration of a won level, before the win window.
  'LevelCelebrate.music': {
    tempo: 150,
    loop: false,
    seconds: 6,
    tracks: [
      { program: brass, notes: 'C5:1/2 E5 G5 C6:1 G5:1/2 C6:2', volume: 0.7 },
      { program: marimba, notes: '( C4:1/4 G4 E4 G4 )*4', volume: 0.6 },
      { drums: true, notes: '( kick:1/2 hat snare hat )*3 crash:2', volume: 0.6 },
    ],
  },
}
