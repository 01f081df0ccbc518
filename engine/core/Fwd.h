#pragma once

// Names of the core floor for headers that only refer to them.

namespace engine {

struct Vec2;
struct Vec3;
struct Color;
struct Rect;
struct Quat;
struct ObjectId;
class Object;
template <class T>
class Ref;
template <class Signature>
class Delegate;
template <class... A>
class Event;
class Log;
struct FieldInfo;
struct MethodInfo;
struct TypeInfo;
class TypeRegistry;

}  // namespace engine
