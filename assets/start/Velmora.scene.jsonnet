// The start scene: what exists from the first frame to the last.
local stage = import 'stage.libsonnet';

local camera(name, depth, layers, clear='Nothing') = {
  name: name,
  position: [0, 0, -1000],
  components: [{ type: 'Camera', depth: depth, layers: layers, clear: clear }],
};

local wholeScreen = { type: 'AnchoredRect', anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0] };
local overlayRoot(name, order) = {
  name: name,
  components: [wholeScreen, { type: 'Canvas', overrideSorting: true, order: order }],
};

{
  children: [
    camera('BackdropCamera', stage.depths.backdrop, [], clear='SolidColor'),
    camera('AgileCamera', stage.depths.agile, [stage.layers.agile]),
    { name: 'Agile', layer: stage.layers.agile },
    {
      name: 'Windows',
      layer: stage.layers.windows,
      children: [
        camera('UICamera', stage.depths.windows, [stage.layers.windows]),
        {
          name: 'UGUIRootUI',
          tag: 'UGUIRootUI',
          components: [{ type: 'AnchoredRect' }, { type: 'Canvas', camera: '../UICamera', order: 100 }],
          children: [
            { name: 'UIRoot', components: [wholeScreen] },
            overlayRoot('TipsRoot', 200),
            overlayRoot('WaitingRoot', 300),
          ],
        },
      ],
    },
    {
      name: 'RenderTargetParent',
      tag: 'RenderTargetParent',
      layer: stage.layers.renderSpaces,
      children: [{ name: 'Light3D' }],
    },
    {
      name: 'GlobalObject',
      components: [{ type: 'AppLauncher' }, { type: 'TestEnviroment' }, { type: 'MAX_Android' }],
    },
  ],
}
