// The frame over the cell that a tap has selected. The level scales its sprite to the cell.
local effects = import 'effects.libsonnet';

{
  name: 'Match3Layer_SelectFrame',
  children: [
    // Above every piece and its box, below bubble covers.
    effects.sprite('Sprite', 'Match3Atlas_GameElement/SelectFrame', 3300),
  ],
}
