// The boosters that the pre-level window and the level's bar show, unlocked and locked: these screens then hold a
// small page rather than all the props' icons. Named to come after the props' atlas in its bundle, so that a sprite
// looked up by its name alone is still found there.
local boosterIcons = import 'boosters.libsonnet';
local boosters = boosterIcons.drawings;

local icons = boosters + {
  [booster + '_1']: boosterIcons.locked(boosters[booster])
  for booster in std.objectFields(boosters)
};

{
  scale: boosterIcons.scale,
  sprites: { [name]: boosterIcons.sprite(icons[name]) for name in std.objectFields(icons) },
}
