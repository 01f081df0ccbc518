#include "sdk/common/ServiceThreadPump.h"

#include "engine/runtime/Time.h"
#include "engine/scene/Reflection.h"
#include "sdk/common/ServiceThread.h"

namespace sdk {
namespace {

const auto registered = engine::Reflect<ServiceThreadPump>("ServiceThreadPump");

}  // namespace

void ServiceThreadPump::OnUpdate() {
    if (thread_)
        thread_->Pump(engine::Time::UnscaledNow());
}

void ServiceThreadPump::OnDestroy() {
    if (thread_)
        thread_->Abandon();
}

}  // namespace sdk
