// Everything that a level shows besides its pieces: the board's camera, the holders that the layers draw into, the
// anchors of the widgets beside the board and the parents of its effects. The level moves the holders to the screen's
// top-left corner, so that cells count from there.
local stage = import 'stage.libsonnet';
local motion = import 'motion.libsonnet';

local holder(name, children=[], components=[]) = { name: name, children: children, components: components };
local wholeScreen = { type: 'AnchoredRect', anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0] };
local anchor(name, min, max) = {
  name: name,
  components: [{ type: 'AnchoredRect', anchorMin: min, anchorMax: max, size: [0, 0] }],
};

{
  name: 'Match3Root',
  layer: stage.layers.board,
  components: [{
    type: 'Match3Root',
    match3Camera: 'Match3Camera',
    layerParent: ['LayerBottom', 'LayerMid', 'LayerTop', 'LayerEdit'],
    layerBottom: {
      blockBackground: 'BlockBackground',
      layerGridFlash: 'LayerGridFlash',
      layerFish: 'LayerFish',
      layerIce: 'LayerIce',
      layerRope: 'LayerRope',
      layerTransporter: 'LayerTransporter',
    },
    layerMid: { layerBlock: 'LayerBlock', layerBlockPool: 'LayerBlockPool', birthMask: 'BirthMask' },
    layerTop: {
      ftueMaskTop: 'FTUEMaskTop',
      ftuePointer: 'FTUEPointer',
      layerVerticalCover: 'LayerVerticalCover',
      layerPortal: 'LayerPortal',
      layerFruitExist: 'LayerFruitExist',
      layerBubbleCover: 'LayerBubbleCover',
      layerTableCloth: 'LayerTableCloth',
      layerPuzzle: 'LayerPuzzle',
    },
    layerEdit: { birthFlag: 'BirthFlag', planeScore: 'PlaneScore', planeExtraScore: 'PlaneExtraScore' },
    uiRoot: {
      center: 'UIRoot/Center',
      left: 'UIRoot/Left',
      right: 'UIRoot/Right',
      topLeft: 'UIRoot/TopLeft',
      topRight: 'UIRoot/TopRight',
      flyEffectParent: 'UIRoot/FlyEffectParent',
    },
    layerBackGround: 'LayerBackGround',
    effectPool: 'EffectPool',
    planeEffectBuffer: 'PlaneEffectBuffer',
    blockPositionTemp: 'LayerMid/BlockPositionTemp',
    layerEditParent: 'LayerEditParent',
    selectFrameParent: 'SelectFrameParent',
  }],
  children: [
    {
      name: 'Match3Camera',
      position: [0, 0, -1000],
      components: [{ type: 'Camera', depth: stage.depths.board, layers: [stage.layers.board], clear: 'Nothing' }],
    },
    // The picture behind the board, which zooms in a little as play begins and darkens while a booster is aimed.
    holder('LayerBackGround', [{
      name: 'Scale',
      components: [motion.scaleTweener(1.08, 1, 0.8, 'OutCubic') + { enabled: false }],
      children: [{
        name: 'Sprite',
        components: [
          { type: 'SpriteRenderer', order: -10000 },
          { type: 'TweenColorSpriteRenderer', image: '.', from: '#FFFFFF', to: '#7A7A8C', duration: 0.25, enabled: false },
        ],
      }],
    }]),
    holder('LayerBottom', [
      holder('BlockBackground', components=[{ type: 'Match3BlockBackground' }]),
      holder('LayerGridFlash', components=[{ type: 'Match3GridFlash' }]),
      holder('LayerFish', components=[{ type: 'Match3UnderIceLayer' }]),
      holder('LayerIce', components=[{ type: 'Match3IceLayer' }]),
      holder('LayerTransporter', components=[{ type: 'Match3TransporterLayer' }]),
      holder('LayerRope', components=[{ type: 'Match3RopeLayer' }]),
    ]),
    holder('LayerMid', [
      holder('LayerBlock'),
      holder('LayerBlockPool'),
      holder('BirthMask', components=[{ type: 'Match3BirthMask' }]),
      holder('BlockPositionTemp'),
    ]),
    holder('LayerTop', [
      // The tutorial's dark veil: from the holder's corner to well past every edge of the screen.
      {
        name: 'FTUEMaskTop',
        active: false,
        position: [1200, -540],
        scale: [600, 300, 1],
        components: [{ type: 'SpriteRenderer', order: 15000 }],
      },
      holder('FTUEPointer'),
      holder('LayerVerticalCover'),
      holder('LayerBubbleCover', components=[{ type: 'Match3BubbleCoverLayer' }]),
      holder('LayerTableCloth', components=[{ type: 'Match3TableClothLayer' }]),
      holder('LayerPuzzle', components=[{ type: 'Match3PuzzleLayer' }]),
      holder('LayerPortal', components=[{ type: 'Match3PortalLayer' }]),
      holder('LayerFruitExist', components=[{ type: 'Match3FruitExistLayer' }]),
    ]),
    holder('LayerEdit', [holder('BirthFlag'), holder('PlaneScore'), holder('PlaneExtraScore')]),
    holder('EffectPool'),
    holder('PlaneEffectBuffer'),
    holder('LayerEditParent'),
    holder('SelectFrameParent'),
    // The widgets beside the board, on a canvas that the windows' camera draws below every window.
    {
      name: 'UIRoot',
      layer: stage.layers.windows,
      components: [{ type: 'AnchoredRect' }, { type: 'Canvas', overrideSorting: true, order: 50 }],
      children: [
        anchor('Center', [0.5, 0.5], [0.5, 0.5]),
        anchor('Left', [0, 0.5], [0, 0.5]),
        anchor('Right', [1, 0.5], [1, 0.5]),
        anchor('TopLeft', [0, 1], [0, 1]),
        anchor('TopRight', [1, 1], [1, 1]),
        { name: 'FlyEffectParent', components: [wholeScreen] },
      ],
    },
  ],
}
