/*
 * Registers CallLog by name so scene JSON can bind Say.
 */
#include "UiScene.h"

#include "engine/scene/Reflection.h"

namespace ui_test {
namespace {

const auto callLogType = engine::Reflect<CallLog>("CallLog").Method("Say", &CallLog::Say);

}  // namespace
}  // namespace ui_test
