#pragma once

// Names of the object model for headers that only refer to them. A type whose scene-file codec lives in a
// header of its own declares the codec's specialisation next to it, so that a unit registering a field of the
// type without that header fails to build instead of reading the field as a record.

namespace engine {

class SceneObject;
class Component;
class Behaviour;
class Transform;
class Scene;
class SceneManager;
class AsyncOperation;
class Services;
class Asset;
class Assets;
class Resources;
class Template;
class Lifecycle;
class RoutineScheduler;
class Routine;
struct PointerEvent;
struct EventBinding;
template <class... A>
class SceneEvent;
class LoadContext;
class SceneBuilder;
template <class T>
struct FieldCodec;
template <class T>
class Reflect;

}  // namespace engine
