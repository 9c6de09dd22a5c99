// A character's speech bubble, in three widths. Its origin is at the character's feet.
local motion = import 'motion.libsonnet';
local w = import 'widgets.libsonnet';

local variants = [{ name: 'Short', width: 280 }, { name: 'Medium', width: 360 }, { name: 'Long', width: 520 }];
local height = 124;
local pivot = [0, 0.56];

local variant(shape) = {
  name: shape.name,
  position: [-40, 270],
  children: [
    w.bubble('BG', [shape.width, height], shift=70 - shape.width / 2) + { box+: { pivot: pivot } },
    w.text('Text', null, 'body', [shape.width - 56, height - 40]) + w.fontSize(32) + w.at(shape.width / 2, -4),
  ],
};
local parts(child) = ['./' + shape.name + child for shape in variants];

{
  components: [
    { type: 'RoleDialog', textTrans: parts(''), labelTypes: parts('/Text'), bg: parts('/BG') },
    // It closes at half speed, backwards.
    motion.player({ RoleDialog: motion.together([motion.pop(0.2, path=shape.name) for shape in variants]) }),
  ],
  children: std.map(variant, variants),
}
