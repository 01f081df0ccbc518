/*
 * Passes the object's life on to the attached service thread: each update pumps it with the
 * unscaled clock, and destruction abandons its pending jobs.
 */
#include "sdk/common/ServiceThreadPump.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/Services.h"
#include "sdk/common/ServiceThread.h"

namespace sdk {
namespace {

const auto registered = engine::Reflect<ServiceThreadPump>("ServiceThreadPump");

}  // namespace

void ServiceThreadPump::OnUpdate() {
    if (thread_)
        thread_->Pump(GetServices().GetClock().unscaledNow);
}

void ServiceThreadPump::OnDestroy() {
    if (thread_)
        thread_->Abandon();
}

}  // namespace sdk
