// What the board's element families sound like when they are hit, opened, cleared or moved: layers of ice, covers,
// blocks that wear down, collectors that fill, and the pieces that creep or travel by themselves.
local sound(program, notes, gain=0, seconds=0.6, tempo=180) = {
  tempo: tempo,
  gain: gain,
  seconds: seconds,
  tracks: [{ program: program, notes: notes }],
};
local drum(notes, gain=0, seconds=0.5) = { tempo: 180, gain: gain, seconds: seconds, tracks: [{ drums: true, notes: notes }] };
// A tuned note over a knock, for things that are struck rather than rung.
local knock(program, notes, drums, gain=0, seconds=0.5) = {
  tempo: 180,
  gain: gain,
  seconds: seconds,
  tracks: [{ program: program, notes: notes }, { drums: true, notes: drums, volume: 0.7 }],
};

local accordion = 21;
local celesta = 8;
local glockenspiel = 9;
local musicBox = 10;
local vibraphone = 11;
local marimba = 12;
local xylophone = 13;
local tubularBells = 14;
local pizzicato = 45;
local harp = 46;
local bassoon = 70;
local piccolo = 72;
local panFlute = 75;
local flute = 73;
local kalimba = 108;

{
  // Ice: the outer of two layers cracks, the last one shatters; the strong, growing and grouped kinds.
  '21Ice.sound': sound(glockenspiel, 'E7:1/16 B6:1/8', -9, 0.35),
  'Game_IceBreak.sound': knock(celesta, 'B6:1/16 G6 E6:1/4', 'triangle:1/8', -6, 0.6),
  'Game_StrengthIceEat.sound': knock(vibraphone, 'D6+A6:1/8 D5:1/4', 'claves:1/8', -6, 0.5),
  'Game_SelfGrowIceEat.sound': sound(xylophone, 'A6:1/16 E6:1/8', -7, 0.35),
  'Game_SelfGrowIceAdd.sound': sound(vibraphone, 'E5:1/16 G5 B5:1/4', -9, 0.5),
  'Game_GroupIceEat.sound': sound(glockenspiel, 'G6:1/16 D7:1/8 G7:1/4', -8, 0.45),
  'Game_BigIceCreatorHit.sound': knock(musicBox, 'D6:1/8', 'claves:1/8', -7, 0.4),
  'Game_BigIceCreatorClear.sound': sound(musicBox, 'D6:1/16 F#6 A6 D7:1/3', -4, 0.8),

  // What grows by itself: it spreads with a low creak, and pops when it is eaten.
  'Game_SelfGrowAdd.sound': sound(bassoon, 'C3>F3:1/3', -8, 0.45),
  'Game_SelfGrowEat.sound': knock(pizzicato, 'G3:1/16 D4:1/8', 'lowbongo:1/8', -6, 0.35),

  // Things that are knocked and give way.
  'Game_CageMoveHit.sound': drum('cowbell:1/8 triangle:1/4', -9, 0.45),
  'Game_HardBlockHit.sound': drum('lowtom:1/16 rim:1/8', -6, 0.35),
  'Game_ChocolateHit2.sound': knock(marimba, 'F3:1/8', 'snare:1/8', -7, 0.35),
  'Game_ChocolateHit1.sound': knock(marimba, 'C4+G4:1/16 C3:1/4', 'lowtom:1/16 snare:1/8', -4, 0.55),
  'Game_JamJarHit.sound': knock(tubularBells, 'E6:1/8', 'triangle:1/16', -8, 0.4),
  'Game_NutHit.sound': drum('claves:1/8', -8, 0.3),
  'Game_NutEat.sound': drum('claves:1/16 woodblock lowwoodblock:1/8', -4, 0.45),
  // The shell that is left, higher for a thicker one; it sounds over the crack above.
  'Nut01.sound': sound(xylophone, 'C5:1/8', -12, 0.3),
  'Nut11.sound': sound(xylophone, 'E5:1/8', -12, 0.3),
  'Nut21.sound': sound(xylophone, 'G5:1/8', -12, 0.3),
  'Game_StrawberryHit.sound': knock(pizzicato, 'E5:1/16 A5:1/8', 'bongo:1/8', -6, 0.35),
  'Game_RoundStoneHit.sound': drum('lowtom:1/8', -6, 0.35),
  'Game_RoundStoneEat.sound': knock(marimba, 'G3:1/16 D3:1/4', 'lowtom:1/16 midtom lowtom:1/4', -3, 0.6),
  'Game_GrowHPHit.sound': sound(marimba, 'A4:1/16 E5:1/8', -6, 0.35),
  'Game_ChipsClear.sound': knock(xylophone, 'C6:1/16 G6:1/8', 'shaker:1/16 shaker cabasa:1/8', -4, 0.45),
  'Game_BigStagedCollectVHit.sound': sound(marimba, 'D5+A5:1/8', -6, 0.35),
  'Game_GroupBlockHit.sound': knock(marimba, 'G4:1/8', 'woodblock:1/16', -7, 0.35),
  'Game_GroupBlockClear.sound': sound(marimba, 'G4:1/16 C5 E5 G5:1/4', -4, 0.6),
  'Game_HoneyCreatorHit.sound': knock(marimba, 'D4:1/8', 'conga:1/8', -6, 0.35),
  'Game_HoneyCreatorClear.sound': sound(marimba, 'D4:1/16 F#4 A4 D5:1/4', -4, 0.6),
  'Game_CatPawCandyHit.sound': sound(kalimba, 'B5:1/16 F#6:1/8', -6, 0.35),
  'Game_RandboxHit.sound': sound(celesta, 'E6:1/16 C6 A6:1/4', -5, 0.5),
  'Game_VerticalCoverHit.sound': knock(marimba, 'E4:1/8', 'rim:1/8', -7, 0.35),
  'Game_FoldingPaperHit.sound': knock(harp, 'A5:1/16 E6:1/8', 'cabasa:1/8', -6, 0.4),

  // The pizza box flips open, and the pizza is served.
  'Game_PizzaOpen.sound': knock(pizzicato, 'C5:1/16 G5:1/8', 'guiro:1/4', -5, 0.45),
  'Game_PizzaClear.sound': sound(accordion, 'C5+E5:1/8 G5+C6:1/3', -5, 0.7),

  // The tablecloth is pulled away, and counted.
  'Game_TableClothRemove.sound': drum('cabasa:1/8 shaker:1/8', -6, 0.35),
  'Game_TableClothCollect.sound': sound(harp, 'G5:1/16 C6:1/8', -8, 0.4),

  // Collectors that fill up, and give way once full.
  'Game_FlowerCollect.sound': sound(celesta, 'E6:1/16 G6 B6:1/8', -6, 0.45),
  'Game_BottleCollet.sound': sound(vibraphone, 'G6:1/8', -8, 0.35),
  'Game_BottleClear.sound': sound(vibraphone, 'C6:1/16 E6 G6 C7:1/3', -4, 0.7),
  'Game_PuzzleCollet.sound': knock(kalimba, 'E6:1/8', 'claves:1/16', -8, 0.35),
  'Game_PuzzleClear.sound': sound(kalimba, 'C6:1/16 E6 G6 C7:1/3', -4, 0.7),
  'Game_TreasureBoxHit.sound': knock(glockenspiel, 'C6:1/16', 'woodblock:1/8', -7, 0.35),
  'Game_TreasureBoxClear.sound': {
    tempo: 180,
    gain: -2,
    seconds: 1.1,
    tracks: [
      { program: glockenspiel, notes: 'C6:1/16 E6 G6 C7 E7:1/2' },
      { program: harp, notes: 'r:1/4 C4+G4+C5:1', volume: 0.6 },
    ],
  },
  'Game_BigEatAColor2Hit.sound': sound(tubularBells, 'G5:1/8', -7, 0.5),
  'Game_BigEatAColor2Clear.sound': sound(tubularBells, 'C5+G5:1/8 C6+E6+G6:1', -2, 1.2),

  // Pieces that move, or turn, by themselves.
  'Game_InvokeBlockMove.sound': drum('lowbongo:1/16 bongo:1/16', -9, 0.3),
  'Game_RotateColorsMove.sound': drum('guiro:1/4', -9, 0.4),
  'Game_RotateColorsHit.sound': sound(vibraphone, 'F5+A5:1/8', -6, 0.35),
  'Game_TransporterMove.sound': drum('claves:1/16 r:1/16 claves:1/16', -12, 0.3),
  // A slice of salmon swims free of its ice, up to the top bar like the other flights.
  'Game_SalmonFly.sound': sound(harp, 'D5:1/8 D5>D6:1/4', -9, 0.5),

  // Plane blesses, candles, plane factories and nests.
  'Game_PlaneBlessHit.sound': sound(harp, 'D6:1/16 A6:1/8', -7, 0.4),
  'Game_PlaneBlessEat.sound': sound(harp, 'D5:1/16 F#5 A5 D6:1/4', -4, 0.6),
  // A candle blown, by the flames it had; the last one dies lowest.
  'Game_PlaneAngle3.sound': sound(panFlute, 'E6>B5:1/4', -8, 0.4),
  'Game_PlaneAngle2.sound': sound(panFlute, 'C6>G5:1/4', -8, 0.4),
  'Game_PlaneAngle1.sound': sound(panFlute, 'G5>C5:1/3', -6, 0.5),
  'Game_PlaneFactoryHit.sound': knock(vibraphone, 'A5:1/8', 'rim:1/8', -7, 0.35),
  'Game_PlaneFactoryFly.sound': sound(flute, 'G5>D6:1/2', -8, 0.5),
  // A bird stirs in its nest, more of them the fewer are left.
  'Game_Nest3.sound': sound(piccolo, 'F6:1/32 C7:1/16', -10, 0.3, 150),
  'Game_Nest2.sound': sound(piccolo, 'G6:1/32 D7:1/16 G6:1/32 D7:1/16', -10, 0.35, 150),
  'Game_Nest1.sound': sound(piccolo, 'A6:1/32 E7:1/16 A6:1/32 E7:1/16 A7:1/8', -9, 0.45, 150),
}
