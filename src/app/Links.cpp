/*
 * Returns the e-mail address and web page baked in as build-time macros, and builds a mailto link
 * with the subject appended unchanged.
 */
#include "Links.h"

namespace Links {

QString makerEmail()
{
    return QStringLiteral(BRELANO_MAKER_EMAIL);
}

QString makerWeb()
{
    return QStringLiteral(BRELANO_MAKER_WEB);
}

QString mail(const QString &subject)
{
    return QStringLiteral("mailto:") + makerEmail() + QStringLiteral("?subject=") + subject;
}

} // namespace Links
