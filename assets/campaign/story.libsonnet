// The beats of a story. Those that change the town are also what the skip script and the map-state tables do.
{
  // Puts a character at a grid point, shown and at rest.
  place(role, at):: { beat: 'place', role: role, at: at },
  // Walks it there along the streets.
  walk(role, to):: { beat: 'walk', role: role, to: to },
  // One line of the conversation; the text goes to the chapter's dialogue file.
  say(role, head, text):: { beat: 'say', role: role, head: head, text: text },
  // Changes of the town.
  clear(name):: { beat: 'clear', name: name },
  // Brings clutter that waits to be shown (`needShow`) onto the map.
  reveal(name):: { beat: 'reveal', name: name },
  build(group):: { beat: 'build', group: group },
  show(group):: { beat: 'show', group: group },
  attach(group, index):: { beat: 'attach', group: group, index: index },
  // 'Player' or 'Parrot'.
  name(who):: { beat: 'name', who: who },
  // Coins handed over once, also when the story is skipped; the key names the gift for good.
  gift(key, coins):: { beat: 'gift', key: key, coins: coins },
}
