// The scripts of a map: those that set each chapter's scene, the characters' idling, and the traffic.
local iso = import 'iso.libsonnet';

local runner(script) = { components: [{ type: 'ScriptRunner', script: script }] };
local strollsOf(role) = '$' + role + 'Strolls';

// Every character of the chapter takes its place and starts to idle.
local placeCast(chapter) = std.flatMap(
  function(role)
    local places = chapter.cast[role];
    [
      { type: 'RolePosition', roleObject: '$' + role, pos: places[0], setRoleIdle: true },
      { type: 'SetVariable', variable: strollsOf(role), value: { list: places } },
      { type: 'RoleEnableIdle', roleObject: '$' + role },
    ],
  std.objectFields(std.get(chapter, 'cast', {}))
);

// Which of the car's four pictures a stretch takes: along +x, +y, -x or -y.
local heading(from, to) =
  local dx = to[0] - from[0], dy = to[1] - from[1];
  if std.abs(dx) >= std.abs(dy) then (if dx > 0 then 0 else 2) else (if dy > 0 then 1 else 3);

local driver(variable, car) =
  local route = car.route;
  local stretch(i) =
    (if i - 1 == std.get(car, 'stopAt') then [{ type: 'WaitUntil', flag: '$stop', is: false }] else []) + [
      { type: 'SetAnimator', object: variable, parameter: 'dir', value: heading(route[i - 1], route[i]) },
      { type: 'CarMove', roleObject: '$body', target: route[i], speed: std.get(car, 'speed', 4) },
    ];
  {
    variables: { body: null },
    start: 'start',
    states: {
      start: {
        actions: [
          { type: 'WaitUntil', flag: variable },
          { type: 'FindObject', object: variable, path: 'Body', result: '$body' },
          { type: 'RolePosition2D', roleObject: '$body', pos: route[0] },
          { type: 'SetActive', object: variable, active: true },
        ],
        next: 'drive',
      },
      drive: {
        actions: [{ type: 'Wait', seconds: std.get(car, 'pause', 2) }]
                 + std.flatMap(stretch, std.range(1, std.length(route) - 1))
                 + [{ type: 'RolePosition2D', roleObject: '$body', pos: route[0] }],
        next: 'drive',
      },
    },
  };

{
  login(chapter)::
    local camera = iso.scene(chapter.camera);
    runner(
      [{ type: 'FsmMapStandardPosition', position: [-camera[0], -camera[1]] }] + placeCast(chapter) + ['FsmHideLoadRes']
    ),

  backFromLevel(chapter):: runner(placeCast(chapter)),

  // Rests, and then strolls to one of the chapter's places or does one of its `pastimes`, each a list of actions. Only
  // a character whom the chapter's cast places, and so gives its places, idles.
  idle(role, pastimes, speed)::
    local names = ['pastime' + i for i in std.range(0, std.length(pastimes) - 1)];
    runner({
      variables: { seconds: 0, place: null },
      start: 'rest',
      states: {
        rest: {
          actions: [
            { type: 'RandomNumber', min: 3.5, max: 8.5, result: '$seconds' },
            { type: 'Wait', seconds: '$seconds' },
            { type: 'RandomEvent', events: ['stroll'] + names, weights: [std.length(names) + 1] + [1 for _ in names] },
          ],
          on: { [name]: name for name in ['stroll'] + names },
        },
        stroll: {
          actions: [
            { type: 'RandomItem', list: strollsOf(role), result: '$place' },
            { type: 'RoleMove', roleObject: '$' + role, target: '$place', isRouting: true, speed: speed },
          ],
          next: 'rest',
        },
      } + { [names[i]]: { actions: pastimes[i], next: 'rest' } for i in std.range(0, std.length(names) - 1) },
    }),

  // "Car1", "Car2" and "stop" are global, so that each car's driver can see them.
  patrol(cars)::
    local indices = std.range(0, std.length(cars) - 1);
    local variable(i) = '$Car' + (i + 1);
    runner([
      { type: 'LoadCar', name: std.get(cars[i], 'model', 'Car'), index: i, storeResult: variable(i) }
      for i in indices
    ]) + { children: [runner(driver(variable(i), cars[i])) { name: 'Driver' + (i + 1) } for i in indices] },
}
