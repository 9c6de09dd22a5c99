// The sounds of the story.
{
  // A soft blip as each line of the dialog begins.
  'UIStoryDialog.sound': { tempo: 200, seconds: 0.35, gain: -6, tracks: [{ program: 11, notes: 'A5:1/8 E6:1/4' }] },
}
