// Turns the description of a character into its templates, clips, data files and idle scripts. docs/town.md has the
// format.
local iso = import 'iso.libsonnet';
local animator = import 'role_animator.libsonnet';
local scripts = import 'scripts.libsonnet';
local stage = import 'stage.libsonnet';

local defaults = {
  size: [240, 280],
  foot: 24,
  front: [],
  back: [],
  backPose: null,
  loops: {},
  once: {},
  pastimes: [],
  strollSpeed: 1.2,
};
// Texture pixels to a map unit.
local sharpness = 1.5;
// What follows the name of an idle script on each of the maps.
local mapSuffixes = ['', '2', '3', '4'];
local shadowColor = '#24081C30';

// An action is a clip, or { main, ... }.
local actionsOf(role) = std.mapWithKey(
  function(_, action) if std.objectHas(action, 'main') then action else { main: action },
  std.get(role, 'loops', {}) + std.get(role, 'once', {})
);
local clipNames(action) = {
  main: action,
  into: 'idle_to_' + action,
  back: action + '_to_idle',
  into2: 'idle_to_' + action + '2',
  back2: action + '_to_idle2',
  walk: action + '_walk',
};

local pointsIn(objects) = std.flatMap(
  function(object)
    (if std.startsWith(object.name, 'Point_') then [object.name] else []) + pointsIn(std.get(object, 'children', [])),
  objects
);

local picture(role, fields) = {
  position: [0, role.size[1] / 2 - role.foot],
  components: [{ type: 'SpriteRenderer', size: role.size } + fields],
};

// The figure's outline, laid on the ground away from the light.
local castShadow(role, name) = {
  name: name,
  scale: [1, 0.5, 1],
  children: [{
    name: 'Fall',
    angles: -112,
    scale: [0.9, 0.55, 1],
    children: [
      picture(role, { color: shadowColor, order: iso.orders.roleShadow, material: { shader: 'Silhouette' } }) { name: 'Outline' },
    ],
  }],
};

local onMap(role) = {
  children: [{
    name: role.name,
    components: [{ type: 'RoleController3D', RoleName: role.name, idleFsmName: 'FSM%sIdle' % role.name }],
    children: [{
      name: 'RenderTargetParent',
      components: [{
        type: 'Animator',
        graph: { start: 'shown', states: { shown: {}, '0': { clip: { tracks: { fade: [[0, 0], [0.25, 1]] } }, next: 'shown' } } },
      }],
      children: [
        picture(role, { material: { shader: 'Sprite' } }) { name: 'RenderTarget', active: false },
        {
          name: 'Shadow',
          active: false,
          components: [{ type: 'Role3DShadowPerformance' }],
          children: [castShadow(role, 'High'), castShadow(role, 'Medium'), {
            name: 'Low',
            components: [{
              type: 'SpriteRenderer',
              sprite: 'Theme/Circle',
              drawMode: 'Sliced',
              size: [70, 30],
              color: shadowColor,
              order: iso.orders.roleShadow,
            }],
          }],
        },
      ],
    }],
  }],
};

// A yaw of 0 looks along +x and 90 along +y. The back shows only on the way up the screen.
local facings(role) = [
  { yaw: 0, show: role.front },
  { yaw: 90, show: role.front, mirror: true },
  { yaw: 200, show: role.back, pose: role.backPose, mirror: true },
  { yaw: 250, show: role.back, pose: role.backPose },
];

local renderSpace(role) =
  local points = pointsIn(role.body);
  local kind = if role.name == 'MainRole' || role.name == 'Brisko' then role.name else 'CustomAnim';
  {
    layer: stage.layers.renderSpaces,
    components: [{ type: 'Role3DRenderSpace' + kind, renderTextureSize: [sharpness * side for side in role.size] }],
    children: [
      {
        name: 'Camera3D',
        position: [0, role.size[1] / 2 - role.foot, -100],
        components: [{ type: 'Camera', size: role.size[1] / 2, layers: [stage.layers.renderSpaces], background: '#00000000' }],
      },
      {
        name: 'Role',
        components: [
          { type: 'RotationTweener', enabled: false },
          {
            type: 'RoleBonesRef',
            bonesRef: points,
            staticBones: [std.substr(name, 6, std.length(name) - 13) for name in points if std.endsWith(name, '_static')],
          },
        ],
        children: [{
          name: role.name,
          components: [
            { type: 'Animator', graph: animator(role.clips) },
            { type: 'Puppet', body: './Figure', facings: facings(role) },
          ],
          children: [{ name: 'Figure', children: role.body }],
        }],
      },
    ],
  };

{
  // The files of one character.
  files(description)::
    local role = defaults + description;
    local actions = actionsOf(role);
    local list(kind) = ['%s %s %g' % [role.name, name, std.get(actions[name], 'speed', 1)] for name in std.objectFields(kind)];
    {
      ['MapRole_%s.template' % role.name]: onMap(role),
      [role.name + '3DRenderSpace.template']: renderSpace(role),
      ['/config/Role/Anim/%s.loop.txt' % role.name]: list(role.loops),
      ['/config/Role/Anim/%s.once.txt' % role.name]: list(role.once),
      ['/config/Role/Item/%s.txt' % role.name]:
        [std.substr(name, 6, std.length(name)) for name in pointsIn(role.body) if !std.endsWith(name, '_static')],
    } + {
      ['%s.%s.clip' % [role.name, clipNames(name)[part]]]: actions[name][part]
      for name in std.objectFields(actions)
      for part in std.objectFields(clipNames(name))
      if std.objectHas(actions[name], part)
    } + {
      ['resources/Map/FSM/FSM%sIdle%s.template' % [role.name, suffix]]: scripts.idle(role.name, role.pastimes, role.strollSpeed)
      for suffix in mapSuffixes
    },

  // The files that list all of them.
  sharedFiles(roles)::
    local lines(field) = [
      std.join(' ', [role.name, name] + actions[name][field])
      for role in roles
      for actions in [actionsOf(role)]
      for name in std.objectFields(actions)
      if std.objectHas(actions[name], field)
    ];
    {
      '/config/Role/Role.txt': [role.name for role in roles],
      '/config/Role/RoleAnimItem.txt': lines('props'),
      '/config/Role/RoleItemChangePoint.txt': lines('points'),
    },
}
