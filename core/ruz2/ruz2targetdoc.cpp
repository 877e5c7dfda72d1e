/*
 * Holds the single explicit instantiation of TargetDoc for Ruz2DocGen, which its header declares
 * extern.
 */
#include "core/ruz2/ruz2targetdoc.h"

#include "core/ruz2/ruz2connection.h"
#include "core/ruz2/ruz2dataconvert.h"
#include "core/ruz2/ruz2datamanager.h"
#include "core/targetdocimpl.h"

template class core::TargetDoc<core::ruz2::Ruz2DocGen>;
