// The two tunes that loop for as long as the player stays: the town's (also heard at the login) and the level's.
// Each is sixteen bars of four beats, and every track fills all sixteen so that the loop closes without a seam.
local marimba = 12;
local xylophone = 13;
local nylonGuitar = 24;
local acousticBass = 32;
local pizzicato = 45;
local strings = 48;
local flute = 73;

// A chord as the pad holds it, the guitar strums it, and the bass walks it.
local chords = {
  C: { pad: 'E3+G3+C4', strum: 'E4+G4+C5', root: 'C2', fifth: 'G2' },
  Dm: { pad: 'F3+A3+D4', strum: 'F4+A4+D5', root: 'D2', fifth: 'A2' },
  Em: { pad: 'E3+G3+B3', strum: 'E4+G4+B4', root: 'E2', fifth: 'B2' },
  F: { pad: 'F3+A3+C4', strum: 'F4+A4+C5', root: 'F2', fifth: 'C3' },
  G: { pad: 'D3+G3+B3', strum: 'D4+G4+B4', root: 'G1', fifth: 'D2' },
  Gm: { pad: 'D3+G3+Bb3', strum: 'D4+G4+Bb4', root: 'G1', fifth: 'D2' },
  Am: { pad: 'E3+A3+C4', strum: 'E4+A4+C5', root: 'A1', fifth: 'E2' },
  Bb: { pad: 'F3+Bb3+D4', strum: 'F4+Bb4+D5', root: 'Bb1', fifth: 'F2' },
};

local each(progression, bar) = std.join(' | ', [bar(chords[name]) for name in progression]);

{
  'MapMusic.music': {
    local progression = ['F', 'Dm', 'Bb', 'C', 'F', 'Am', 'Bb', 'C', 'Bb', 'C', 'Am', 'Dm', 'Gm', 'C', 'F', 'F'],
    tempo: 100,
    reverb: 0.35,
    gain: -2,
    tracks: [
      {
        program: marimba,
        volume: 0.8,
        notes: [
          'A4:1/2 C5 F5:1 E5:1/2 F5 G5:1 | A5:1 G5:1/2 F5 D5:2 | D5:1/2 F5 Bb5:1 A5:1/2 G5 F5:1 | E5:1/2 F5 G5:2 r:1',
          'A4:1/2 C5 F5:1 E5:1/2 F5 A5:1 | C6:1 A5:1/2 G5 E5:2 | F5:1/2 G5 A5 Bb5 A5:1 G5 | G5:1/2 A5 G5 E5 C5:2',
          'D5:1 F5:1/2 Bb5 D6:1 C6:1/2 Bb5 | C6:1 G5:1/2 A5 G5:2 | C6:1/2 A5 E5:1 A5:1/2 C6 E6:1 | D6:3 r:1',
          'Bb5:1/2 A5 G5 F5 G5:1 D5 | E5:1/2 F5 G5 A5 Bb5:1 G5 | A5:1/2 G5 F5 C5 F5:2 | r:1 A4:1/2 C5 E5:1 G5',
        ],
      },
      // A breathy answer in the second half only.
      { program: flute, volume: 0.35, notes: 'r:32 | F5:4 G5:2 E5 | E5:4 D5:2 F5 | D5:4 E5:2 G5 | F5:4 C5:4' },
      { program: strings, volume: 0.3, notes: each(progression, function(c) c.pad + ':4') },
      { program: nylonGuitar, volume: 0.35, gate: 0.5, notes: each(progression, function(c) '( r:1/2 %s:1/2 )*4' % c.strum) },
      {
        program: acousticBass,
        volume: 0.65,
        notes: each(progression, function(c) '%s:1 r:1/2 %s:1/2 %s:1 %s:1' % [c.root, c.root, c.fifth, c.root]),
      },
      {
        drums: true,
        volume: 0.3,
        notes: '( kick:1 hat:1/2 hat snare:1 hat:1/2 hat )*15 | kick:1 snare:1/2 snare hightom midtom lowtom:1',
      },
    ],
  },

  'match.music': {
    local progression = ['C', 'Am', 'F', 'G', 'C', 'Em', 'F', 'G', 'Am', 'F', 'C', 'G', 'F', 'G', 'C', 'C'],
    tempo: 116,
    reverb: 0.3,
    gain: -2,
    tracks: [
      {
        program: marimba,
        volume: 0.8,
        notes: [
          'E5:1/2 G5 C6:1 B5:1/2 A5 G5:1 | A5:1/2 C6 E6:1 D6:1/2 C6 A5:1 | F5:1/2 A5 C6:1 A5:1/2 F5 A5:1 | G5:1/2 F5 E5 D5 G5:2',
          'E5:1/2 G5 C6:1 B5:1/2 A5 G5:1 | G5:1/2 B5 E6:1 D6:1/2 B5 G5:1 | A5:1/2 G5 F5 A5 C6:1 A5 | B5:1/2 C6 D6 B5 G5:2',
          'C6:1 B5:1/2 A5 E5:1 A5 | F5:1/2 G5 A5 C6 F6:2 | E6:1/2 D6 C6 G5 E5:1 G5 | D6:3 r:1',
          'C6:1/2 A5 F5 A5 C6:1 F6 | D6:1/2 C6 B5 D6 G6:2 | E6:1/2 D6 C6 B5 C6:1 G5 | C6:2 r:2',
        ],
      },
      // Bells doubling the hook on its second time round.
      { program: xylophone, volume: 0.3, notes: 'r:32 | C6:1 B5:1/2 A5 E5:1 A5 | F5:1/2 G5 A5 C6 F6:2 | r:24' },
      { program: strings, volume: 0.25, notes: each(progression, function(c) c.pad + ':4') },
      { program: pizzicato, volume: 0.45, notes: each(progression, function(c) '( r:1/2 %s:1/2 )*4' % c.strum) },
      {
        program: acousticBass,
        volume: 0.65,
        notes: each(progression, function(c) '%s:1 %s:1/2 %s:1/2 %s:1 %s:1' % [c.root, c.fifth, c.root, c.root, c.fifth]),
      },
      {
        drums: true,
        volume: 0.35,
        notes: '( kick:1/2 hat snare hat kick kick:1/4 hat snare:1/2 hat )*15 | kick:1/2 hat snare snare:1/4 snare hightom:1/2 midtom lowtom:1',
      },
      { drums: true, volume: 0.2, notes: '( r:1/2 shaker:1/2 )*64' },
    ],
  },
}
