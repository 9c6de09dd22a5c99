// The frame over the cell that a tap has selected. The level scales its sprite to the cell.
local effects = import 'effects.libsonnet';
local stage = import 'stage.libsonnet';

{
  name: 'Match3Layer_SelectFrame',
  // Made on its own under the board, so it must say which camera draws it.
  layer: stage.layers.board,
  children: [
    // Above every piece and its box, below bubble covers.
    effects.sprite('Sprite', 'Match3Atlas_GameElement/SelectFrame', 3300),
  ],
}
