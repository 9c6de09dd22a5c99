{
  'Button.sound': { tempo: 180, seconds: 0.3, tracks: [{ program: 13, notes: 'E6:1/8 B6:1/4' }] },
  'UILoginButton.sound': {
    tempo: 150,
    seconds: 1.1,
    tracks: [{ program: 9, notes: 'C6:1/8 E6 G6 C7+E7:1' }, { program: 46, notes: 'C5+G5:1', volume: 0.6 }],
  },
}
