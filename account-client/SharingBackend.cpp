/*
 * Supplies the default id mapping, for backends that key shares by member id.
 */
#include "SharingBackend.h"

namespace TavrAccount {

SharingBackend::SharingBackend(QObject *parent) : QObject(parent)
{ }

SharingBackend::~SharingBackend() = default;

QString SharingBackend::mapMemberId(const QString &memberId) const
{
    return memberId;
}

} // namespace TavrAccount
