#pragma once

#include <QString>

// The maker's web page and e-mail links, fixed when the program is built.
namespace Links {

QString makerEmail();
QString makerWeb();
// "mailto:<address>?subject=<subject>", the subject as it stands.
QString mail(const QString &subject);

} // namespace Links
