// A character's speech bubble, in three widths. Its origin is at the character's feet.
local motion = import 'motion.libsonnet';
local w = import 'widgets.libsonnet';

local variants = [{ name: 'Short', width: 280 }, { name: 'Medium', width: 360 }, { name: 'Long', width: 520 }];
local height = 124;
local pivot = [0, 0.56];

local variant(look) = {
  name: look.name,
  position: [-40, 270],
  children: [
    // The code turns the bubble to the side with room; its tail points at the character whichever way the screen
    // reads.
    w.bubble('BG', [look.width, height], shift=70 - look.width / 2) + { box+: { pivot: pivot } } + w.leftToRight,
    w.text('Text', null, 'body', [look.width - 56, height - 40]) + w.fontSize(32) + w.at(look.width / 2, -4),
  ],
};
local parts(child) = ['./' + look.name + child for look in variants];

{
  components: [
    { type: 'RoleDialog', textTrans: parts(''), labelTypes: parts('/Text'), bg: parts('/BG') },
    // It closes at half speed, backwards.
    motion.player({ RoleDialog: motion.together([motion.pop(0.2, path=look.name) for look in variants]) }),
  ],
  children: std.map(variant, variants),
}
