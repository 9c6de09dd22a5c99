{
  'Button.sound': { tempo: 180, seconds: 0.3, tracks: [{ program: 13, notes: 'E6:1/8 B6:1/4' }] },
  'UILoginButton.sound': {
    tempo: 150,
    seconds: 1.1,
    tracks: [{ program: 9, notes: 'C6:1/8 E6 G6 C7+E7:1' }, { program: 46, notes: 'C5+G5:1', volume: 0.6 }],
  },
  // The town's tune, and the login's: a light shuffle on marimba and strings.
  'MapMusic.music': {
    tempo: 104,
    reverb: 0.35,
    gain: -4,
    tracks: [
      { program: 12, notes: '( C5:1/2 E5 G5 E5 F5 A5 C6 A5 | D5 F5 A5 F5 G5 B5 D6 B5 )*2', volume: 0.8 },
      { program: 48, notes: '( C4+E4+G4:2 F4+A4+C5:2 | D4+F4+A4:2 G3+B3+D4:2 )*2', volume: 0.45 },
      { program: 32, notes: '( C3:1 G3 F3 C3 | D3 A3 G3 D3 )*2', volume: 0.7 },
      { drums: true, notes: '( kick:1/2 hat snare hat kick hat snare hat )*8', volume: 0.35 },
    ],
  },
}
