#pragma once
// The SMP service's loopback for the ApisulLog suites: a SOAP server on TLS whose self-signed
// certificate the module trusts through its setting.
#include "tests/support/SoapTestSupport.h"
#include "tests/support/TestCerts.h"
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

// Starts `servico` on TLS with a certificate "smp" made in `dir`, trusted by the module.
inline void OuveSmpComCertificadoConfiavel(const QTemporaryDir& dir, SoapLoopback& servico)
{
    ASSERT_TRUE(dir.isValid());
    const QString e = TestCerts::MakeSelfSigned(dir.path(), "smp");
    ASSERT_TRUE(e.isEmpty()) << e.toStdString();
    ASSERT_TRUE(servico.ListenTls(dir.filePath(QStringLiteral("smp.crt")), dir.filePath(QStringLiteral("smp.key"))));
    qputenv("NORVA_INTEGRACOES_CAFILE", dir.filePath(QStringLiteral("smp.crt")).toUtf8());
}
