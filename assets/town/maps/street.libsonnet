// The main street, which runs through both maps along x.
local signal(at) = {
  at: at,
  size: [1, 1],
  sprite: 'Street/LightGo',
  components: [{
    type: 'Animator',
    graph: {
      parameters: { dir: 1 },
      start: 'go',
      states: {
        go: { on: { 'dir == 2': 'stop' } },
        stop: { clip: { tracks: { 'SpriteRenderer.sprite': 'Street/LightStop' } }, on: { 'dir == 1': 'go' } },
      },
    },
  }],
};

{
  ground: [
    { area: [-70, 58, 70, 59], sprite: 'Street/Paving' },
    { area: [-70, 66, 70, 67], sprite: 'Street/Paving' },
    { area: [-70, 60, 70, 65], sprite: 'Street/Road' },
    { area: [-2, 60, 2, 65], sprite: 'Street/Crossing' },
  ],
  cars: [
    { route: [[-50, 64], [-6, 64], [50, 64]], stopAt: 1 },
    { route: [[50, 61], [6, 61], [-50, 61]], stopAt: 1, pause: 5 },
  ],
  lights: [signal([-4, 66]), signal([4, 59])],
  tree(at):: { at: at, size: [1, 1], sprite: 'Street/Tree' },
}
