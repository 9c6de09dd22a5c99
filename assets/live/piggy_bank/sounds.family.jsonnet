// The piggy bank's sounds: it grows into a bigger bank, and it is full to the brim.
local glockenspiel = 9;
local brass = 61;

{
  'UIPiggyBankLevelUp.sound': {
    tempo: 150,
    seconds: 1.3,
    tracks: [
      { program: brass, notes: 'C5:1/8 E5 G5 C6:1/2', volume: 0.7 },
      { program: glockenspiel, notes: 'r:3/8 C7:1/2', volume: 0.6 },
    ],
  },
  'UIPiggyBankFull.sound': {
    tempo: 170,
    gain: -2,
    seconds: 1.1,
    tracks: [
      { program: glockenspiel, notes: 'G6:1/16 E6 G6 C7:1/2' },
      { drums: true, notes: 'tambourine:1/8 tambourine:1/16 tambourine tambourine:1/4', volume: 0.6 },
    ],
  },
}
