#include "shell/routines/U_NORVA_Boleto.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Registry.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "platform/ui/Forms.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QRandomGenerator>

namespace {

// 47 printable ASCII characters; the same in every installation unless the setting
// below replaces it.
const char kChaveFixaPadrao[] = "N0rv4#Fat$2009!kPq7@Lm3&Zx8*Wc5^Hb1%Jd6+Ty4=Rg?";

QString Hex2(int valor)
{
    return QStringLiteral("%1").arg(valor & 0xFF, 2, 16, QLatin1Char('0'));
}

int ValorHex(const QString& texto, qsizetype posicao)
{
    const QString par = texto.mid(posicao, 2);
    bool ok = par.size() == 2;
    const int valor = ok ? par.toInt(&ok, 16) : 0;
    if (!ok || par.startsWith(QLatin1Char('+')) || par.startsWith(QLatin1Char('-')))
        throw EConvertError(QStringLiteral("'$%1' is not a valid integer value").arg(par));
    return valor;
}

} // namespace

QString ChaveFixaCifraTexto()
{
    TRegistry registro;
    registro.RootKey = HKEY_LOCAL_MACHINE;
    QString valor;
    if (registro.OpenKeyReadOnly(QStringLiteral("\\Software\\Vantorel\\Faturamento")))
        valor = registro.ReadString(QStringLiteral("ChaveCifraTexto"));
    return valor.isEmpty() ? QString::fromLatin1(kChaveFixaPadrao) : valor;
}

QString CifraTexto(const QString& modo, const QString& texto, const QString& chave)
{
    const QString k = chave + ChaveFixaCifraTexto();
    qsizetype p = 0; // 1-based position in k; advanced before each use
    auto proximaChave = [&]() {
        p = p >= k.size() ? 1 : p + 1;
        return int(k.at(p - 1).unicode() & 0xFF);
    };

    if (modo == QLatin1String("E")) {
        int semente = int(QRandomGenerator::global()->bounded(256));
        QString saida = Hex2(semente);
        for (QChar c : texto) {
            const int v = ((int(c.unicode()) + semente) % 255) ^ proximaChave();
            saida += Hex2(v);
            semente = v;
        }
        return saida;
    }
    if (modo == QLatin1String("D")) {
        if (texto.size() % 2 != 0 || texto.isEmpty())
            throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(texto));
        int semente = ValorHex(texto, 0);
        QString saida;
        for (qsizetype i = 2; i < texto.size(); i += 2) {
            const int v = ValorHex(texto, i);
            const int d = v ^ proximaChave();
            saida += QChar(char16_t(d > semente ? d - semente : d - semente + 255));
            semente = v;
        }
        return saida;
    }
    return QString();
}

namespace {

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");

// The version suffix of the homologation message: the module has no version text to
// show, so the placeholder goes away.
QString SufixoVersaoSistema()
{
    return QString();
}

} // namespace

bool VerificaHomologacaoBoleto(const QString& conta, bool mostrar, double contaCorrente, double especie)
{
    auto q = Consulta(QStringLiteral("select 1\n"
                                     "  from norva_fin.homologacao_boleto hb\n"
                                     " where hb.id_especie_cobranca = :id_especie_cobranca\n"
                                     "   and hb.sequencial_conta_corrente = :sequencial_conta_corrente"),
                     {{"id_especie_cobranca", especie}, {"sequencial_conta_corrente", contaCorrente}});
    if (!q->IsEmpty()) return true;
    if (mostrar) {
        QString mensagem = QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta ") + conta +
                           QStringLiteral(", espécie de cobrança ") +
                           QStringLiteral("%1").arg(qint64(especie), 5, 10, QLatin1Char('0')) +
                           QStringLiteral(" #VERSAO_SISTEMA") +
                           QStringLiteral(" e não será possível a emissão do boleto, por favor, contacte o "
                                          "administrador do sistema!");
        mensagem.replace(QStringLiteral("#VERSAO_SISTEMA"), SufixoVersaoSistema());
        MessageBox(mensagem, kAdvertencia, MB_OK | MB_ICONWARNING);
    }
    return false;
}

bool VerificaBoletoTitulo(double titulo)
{
    auto conta = Consulta(QStringLiteral("select tr.id_especie_cobranca,\n"
                                         "       cc.sequencial_conta_corrente,\n"
                                         "       cc.numero_conta || '-' || cc.digito conta\n"
                                         "  from norva_fin.titulo_receber tr,\n"
                                         "       norva_fin.banco bc,\n"
                                         "       norva_fin.conta_corrente cc\n"
                                         " where bc.codigo_banco = tr.codigo_banco\n"
                                         "   and cc.sequencial_conta_corrente = nvl(tr.seq_conta_correspondente,nvl(tr.sequencial_conta_corrente,bc.sequencial_conta_corrente))\n"
                                         "   and tr.sequencial_titulo_receber = :sequencial_titulo_receber"),
                         {{"sequencial_titulo_receber", titulo}});
    if (conta->IsEmpty()) return false;
    if (!VerificaHomologacaoBoleto(conta->FieldByName(QStringLiteral("conta")).AsString(), true,
                                   conta->FieldByName(QStringLiteral("sequencial_conta_corrente")).AsFloat(),
                                   conta->FieldByName(QStringLiteral("id_especie_cobranca")).AsFloat()))
        return false;

    auto nota = Consulta(QStringLiteral("select nf.situacao, nf.forma_emissao\n"
                                        "  from norva_fin.titulo_receber tr,\n"
                                        "       norva_fin.relacionamento_titulo_receber rt,\n"
                                        "       norva_mat.nota_saida ns,\n"
                                        "       norva_nfe.nota_fiscal nf\n"
                                        " where rt.sequencial_titulo_receber = tr.sequencial_titulo_receber\n"
                                        "   and ns.sequencial_nota_saida = rt.sequencial_nota_saida\n"
                                        "   and nf.id_nota_fiscal = ns.id_nota_fiscal\n"
                                        "   and tr.sequencial_titulo_receber = :sequencial_titulo_receber"),
                        {{"sequencial_titulo_receber", titulo}});
    if (nota->IsEmpty()) return true;
    const Variant forma = nota->FieldByName(QStringLiteral("forma_emissao")).Value();
    const bool emissaoNormal = !forma.IsNullOrEmpty() && forma.ToDouble() == 1;
    if (nota->FieldByName(QStringLiteral("situacao")).AsString() == QLatin1String("A") || !emissaoNormal) return true;
    MessageBox(QStringLiteral("ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !"),
                            kAdvertencia, MB_OK | MB_ICONWARNING);
    return false;
}

bool VerificaBoletosNotaSaida(double notaSaida)
{
    auto q = Consulta(QStringLiteral(" select /*PRG# 4405*/\n"
                                     "        min(tr.sequencial_titulo_receber) sequencial_titulo_receber,\n"
                                     "        tr.id_especie_cobranca,\n"
                                     "        nvl(tr.seq_conta_correspondente,nvl(tr.sequencial_conta_corrente,bc.sequencial_conta_corrente)) sequencial_conta_corrente\n"
                                     "   from norva_fin.titulo_receber tr,\n"
                                     "        norva_fin.relacionamento_titulo_receber rt,\n"
                                     "        norva_fin.banco bc\n"
                                     "  where rt.sequencial_titulo_receber = tr.sequencial_titulo_receber\n"
                                     "    and bc.codigo_banco = tr.codigo_banco\n"
                                     "    and rt.sequencial_nota_saida in (:sequencial_nota_saida)\n"
                                     "  group by tr.id_especie_cobranca,\n"
                                     "           nvl(tr.seq_conta_correspondente,nvl(tr.sequencial_conta_corrente,bc.sequencial_conta_corrente))"),
                     {{"sequencial_nota_saida", notaSaida}});
    bool todos = true;
    for (q->First(); !q->Eof(); q->Next())
        if (!VerificaBoletoTitulo(q->FieldByName(QStringLiteral("sequencial_titulo_receber")).AsFloat())) todos = false;
    return todos;
}
