{
  tempo: 240,
  gain: -5,
  seconds: 0.25,
  tracks: [{ program: 12, notes: 'G5:1/8@90 D6:1/4@105' }],
}
