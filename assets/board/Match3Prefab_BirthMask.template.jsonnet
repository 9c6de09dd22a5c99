// Hides a piece while it slides onto the board from the cell above, or leaves through a portal into the cell below.
{
  name: 'Match3Prefab_BirthMask',
  components: [{ type: 'SpriteMask', sprite: 'Match3Atlas_GameElement/GridFlash' }],
}
