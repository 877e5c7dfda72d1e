#pragma once

// The result parsers of the guided procedures' data-reading steps. One body
// for both generations; each holds the store lock while it parses and
// stores, and adds its element under the element's key, replacing an earlier
// result of that key. An empty reply stores nothing (0); a reply with another
// number of comma pieces than the result has fields stores nothing and gives
// 0x90010003. Runs of commas count as one.

#include "util/resultcodes.h"

#include <QString>

namespace core {

class IFDataManager;

// Standard coordinates: arm lengths X and Y, offsets X and Y, stored under
// `name` ("crddpt", "crd3pt" or "crd4pt").
rc::Result ParseCrdReply(IFDataManager& store, const QString& reply, const QString& name);
// Shift procedures: shift number, then dX, dY, dZ, dR.
rc::Result ParseSftMtd1Reply(IFDataManager& store, const QString& reply);
rc::Result ParseSftMtd2Reply(IFDataManager& store, const QString& reply);
// Hand procedures: hand number, then the method's values.
rc::Result ParseHndArm2XyReply(IFDataManager& store, const QString& reply);
rc::Result ParseHndArm2ScrReply(IFDataManager& store, const QString& reply);
rc::Result ParseHndRAxisReply(IFDataManager& store, const QString& reply);
// Vision calibration: the whole trimmed reply under the step number.
rc::Result ParseVcalibReply(IFDataManager& store, const QString& reply, int step);

}  // namespace core
