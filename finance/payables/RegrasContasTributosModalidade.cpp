#include "finance/payables/RegrasContasTributosModalidade.h"
#include "finance/payables/RegrasTituloPagar.h"

TRecusaBlocoModalidade ConfereBlocoLinhaModalidade(const QString& bloco, const QString& bloco1)
{
    if (bloco.isEmpty()) return TRecusaBlocoModalidade::Nenhuma;
    if (bloco.size() != 12) return TRecusaBlocoModalidade::Tamanho;
    if (bloco1.size() < 12) return TRecusaBlocoModalidade::Bloco1;
    if (!BlocoLinhaDigitavelConfere(bloco, ModuloCodBarFEBRABAN(bloco1))) return TRecusaBlocoModalidade::Digito;
    return TRecusaBlocoModalidade::Nenhuma;
}

QString MensagemRecusaBlocoModalidade(TRecusaBlocoModalidade recusa)
{
    switch (recusa) {
    case TRecusaBlocoModalidade::Tamanho: return QString::fromUtf8("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.");
    case TRecusaBlocoModalidade::Bloco1:
        return QString::fromUtf8("Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.");
    case TRecusaBlocoModalidade::Digito: return QString::fromUtf8("Atenção! Dígito Verificardo não confere!");
    case TRecusaBlocoModalidade::Nenhuma: break;
    }
    return QString();
}

QString CodigoBarraDosBlocosModalidade(const QStringList& blocos)
{
    if (blocos.join(QString()).size() != 48) return QString();
    QString codigo;
    for (const QString& b : blocos) codigo += b.left(11);
    return codigo;
}

const std::vector<TContasTributosModalidade>& ContasTributosModalidade()
{
    static const std::vector<TContasTributosModalidade> c = {
        {33, "rgTipoLayoutSantanderCtaTriComCodigoBarra", "edtCodBarraSantanderCtaTriComCodigoBarra",
         {"edtLinDig1SantanderCtaTriComCodigoBarra", "edtLinDig2SantanderCtaTriComCodigoBarra", "edtLinDig3SantanderCtaTriComCodigoBarra",
          "edtLinDig4SantanderCtaTriComCodigoBarra"},
         "edtDataVencimentoSantanderCtaTriComCodigoBarra", "edtValorSantanderCtaTriComCodigoBarra", "SpeedButton24", "SpeedButton28", true, true},
        {41, "RdGTipoLayoutTributosBanrisul", "EdtCodBarraBanrisulCtaTriComCodigoBarra",
         {"EdtLinDig1BanrisulCtaTriComCodigoBarra", "edtLinDig2BanrisulCtaTriComCodigoBarra", "edtLinDig3BanrisulCtaTriComCodigoBarra",
          "edtLinDig4BanrisulCtaTriComCodigoBarra"},
         "edtDataVencimentoBanrisulCtaTriComCodigoBarra", "edtValorBanrisulCtaTriComCodigoBarra", "SpeedButton39",
         "btnBanrisulCodBrrasLimpaLinhaDigitavel", false, false},
        {237, "rgTipoLayoutBradescoCtaTriComCodigoBarra", "edtCodBarraBradescoCtaTriComCodigoBarra",
         {"edtLinDig1BradescoCtaTriComCodigoBarra", "edtLinDig2BradescoCtaTriComCodigoBarra", "edtLinDig3BradescoCtaTriComCodigoBarra",
          "edtLinDig4BradescoCtaTriComCodigoBarra"},
         "edtDataVencimentoCtaTriComCodigoBarra", "edtValorCtaTriComCodigoBarra", "SpeedButton27", "SpeedButton13", true, false},
        {637, "RdGTipoLayoutTributosSofisa", "EdtCodBarraSofisaCtaTriComCodigoBarra",
         {"EdtLinDig1SofisaCtaTriComCodigoBarra", "EdtLinDig2SofisaCtaTriComCodigoBarra", "EdtLinDig3SofisaCtaTriComCodigoBarra",
          "EdtLinDig4SofisaCtaTriComCodigoBarra"},
         "EdtDataVencimentoSofisaCtaTriComCodigoBarra", "edtValorSofisaCtaTriComCodigoBarra", "btnCodBarraSofisaCtaTriComCodigoBarra",
         "btnSofisaCodBrrasLimpaLinhaDigitavel", false, false},
        {756, "RdGTipoLayoutTributosSicoob", "EdtCodBarraSicoobCtaTriComCodigoBarra",
         {"EdtLinDig1SicoobCtaTriComCodigoBarra", "EdtLinDig2SicoobCtaTriComCodigoBarra", "EdtLinDig3SicoobCtaTriComCodigoBarra",
          "EdtLinDig4SicoobCtaTriComCodigoBarra"},
         "EdtDataVencimentoSicoobCtaTriComCodigoBarra", "edtValorSicoobCtaTriComCodigoBarra", "SpeedButton30", "SpeedButton32", true, false},
    };
    return c;
}

const TContasTributosModalidade* ContasTributosDoBancoModalidade(int banco)
{
    for (const TContasTributosModalidade& c : ContasTributosModalidade())
        if (c.banco == banco) return &c;
    return nullptr;
}
