#pragma once
// The working records both e-document screens share: the emission mode, the records of
// one CT-e or MDF-e while its TX2 is built and sent, the manager's status of service, who
// drives the coupon operations and which database access they use.
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>

// An emission mode: 1 Normal, 4 EPEC, 5 FS-DA, 6 SVC-AN, 7 SVC-RS (CT-e also 8 SVC-SP).
struct TFormaEmissao {
    int16_t codigo = 0;
    QString descricao;
    QString MotivoContingencia;
};

// The working records of one CT-e, MDF-e or coupon while its TX2 is built and sent.
struct TCTe {
    int32_t id_cte = 0;
    QStringList CTe;
    QString chave_acesso, descricaoFormaEmissao, situacao, descricao_situacao;
};

struct TMDFe {
    int32_t id_mdfe = 0;
    QStringList MDFe;
    QString chave_acesso, descricaoFormaEmissao, situacao, descricao_situacao, retorno_completo;
};

// The status of service as the manager reports it.
struct TStatusNFCe {
    QString Ambiente;
    QString SitScan;
    QString SitSefaz;
    int Modo = 0;
};

// Who drives the coupon operations: the point of sale, the e-document screen or the
// point of sale's sending thread. It governs what the coupon log writes.
enum TOrigemEnvio_Log { oePDV = 0, oeGerenciadoreDOC = 1, oeThreadEnvio = 2 };

// Which database access a coupon operation uses.
enum TTipoConexao { tcBDE, tcDBE };
