// Where the campaign's buildings and clutter stand, by scene. docs/town.md has the format.
local build = import 'campaign/build.libsonnet';

{
  Map: build.marks('Map'),
  Map4: build.marks('Map4'),
  Map2: build.marks('Map2'),
  Map3: build.marks('Map3'),
}
