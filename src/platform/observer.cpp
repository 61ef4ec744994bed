/*
 * Holds the current observer, one that ignores everything until SetObserver names another.
 */
#include "platform/observer.h"

namespace kuv::platform {
namespace {

Observer gNobody;
Observer* gObserver = &gNobody;

}  // namespace

Observer& CurrentObserver() { return *gObserver; }

void SetObserver(Observer& observer) { gObserver = &observer; }

}  // namespace kuv::platform
