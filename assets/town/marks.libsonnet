// Where the campaign's buildings and clutter stand, by scene. docs/town.md has the format.
{
  Map: { buildings: [], clutter: [] },
  Map4: { buildings: [], clutter: [] },
}
