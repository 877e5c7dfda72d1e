/*
 * Instantiates the shared document template for the newer-generation types; the header's extern
 * declaration points other files here.
 */
#include "core/zan/zantargetdoc.h"

#include "core/targetdocimpl.h"
#include "core/zan/zanconnection.h"
#include "core/zan/zandataconvert.h"
#include "core/zan/zandatamanager.h"

template class core::TargetDoc<core::zan::ZanDocGen>;
