// A building in the town is tapped: a light wooden knock with a note on top.
{
  'TapBuilding.sound': {
    tempo: 200,
    gain: -7,
    seconds: 0.35,
    tracks: [{ program: 12, notes: 'C5:1/16 G5:1/8' }, { drums: true, notes: 'woodblock:1/16', volume: 0.6 }],
  },
}
