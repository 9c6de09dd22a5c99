// A challenge cell's bar moves on by a step.
{
  'UIChallengeCellUpdate.sound': { tempo: 180, gain: -6, seconds: 0.7, tracks: [{ program: 10, notes: 'C6:1/16 D6 E6 G6:1/4' }] },
}
