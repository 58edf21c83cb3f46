// The Lisquena return form: 66 lines of 140 columns at six per inch, its goods back with
// their lot numbers. Under controla_formulario 0 a return not yet printed (and not a 'T'
// return) takes the company's next form number under the sequence's lock and is marked
// with it before its page, committed at once; the lot stamps follow its page. The lines go on over further forms with carried totals,
// fifteen counted lines a form; the returned invoices close the item area as one remark
// line, the packaging declaration the form. The address is that of the rural property of
// the return's first returned invoice.
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "printing/return/EdicaoNotaDevolucao.h"
#include "printing/return/ImpressaoNotaDevolucao.h"
#include "shell/ModuleSettings.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <algorithm>
#include <cmath>

QString EnderecoDevolucaoEmbalagemLisquena()
{
    return ModuleSettings::Value(QStringLiteral("impressao/LisquenaDevolucaoEmbalagem"), QString(), "NORVA_LISQUENA_DEVOLUCAO_EMBALAGEM");
}

QString DeclaracaoEmbalagemLisquena()
{
    const QString texto = QStringLiteral("Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para suportar ") +
                          QStringLiteral("os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor.") +
                          QStringLiteral("Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:") +
                          EnderecoDevolucaoEmbalagemLisquena();
    QString r;
    for (int i = 0; i < 7; ++i) {
        if (i > 0) r += QLatin1Char(' ');
        r += texto.mid(i * 60, i == 6 ? 40 : 60) + QStringLiteral("\r\n");
    }
    return r;
}

namespace {

const QString kEtiqueta = QStringLiteral("/*PRG #6470*/");

// The firm's registration line at row 40 of every form.
QString RegistroLisquena()
{
    return ModuleSettings::Value(QStringLiteral("impressao/LisquenaRegistro"), QString(), "NORVA_LISQUENA_REGISTRO");
}

// The tables and joins the returned items and their fiscal observations share: the frame's
// item, returned-invoice row, product, invoice item, invoice, customer and state; the
// product's material and the product of that material sold by its own unit one to a box,
// whose classification and ICMS rule the form prints.
const QString kTabelasItens = QStringLiteral(
    "  FROM NORVA_VEN.DEVOLUCAO_CLIENTE_ITEM DEVOLUCAO_CLIENTE_ITEM, NORVA_VEN.DEVOLUCAO_CLIENTE_NOTA DEVOLUCAO_CLIENTE_NOTA,\n"
    "       NORVA_VEN.ITEM_SAIDA_PRODUTO ITEM_SAIDA_PRODUTO, NORVA_VEN.PRODUTO PRODUTO, NORVA_VEN.PRODUTO PRODUTO_P,\n"
    "       NORVA_MAT.MATERIAL MATERIAL, NORVA_MAT.FAMILIA FAMILIA, NORVA_MAT.GRUPO GRUPO,\n"
    "       NORVA_FIS.CLASSIFICACAO_FISCAL CLASSIFICACAO_FISCAL, NORVA_FIN.CLIENTE CLIENTE,\n"
    "       NORVA_VEN.ITEM_GRUPO_ICMS ITEM_GRUPO_ICMS, NORVA_VEN.GRUPO_ICMS GRUPO_ICMS, NORVA_MAT.ESTADO ESTADO,\n"
    "       NORVA_MAT.NOTA_SAIDA NOTA_SAIDA");

const QString kCondicoesItens = TEdicaoNotaDevolucao::CondicoesItensDevolvidos() + QStringLiteral(
    "   AND MATERIAL.CODIGO_MATERIAL = PRODUTO.CODIGO_MATERIAL\n"
    "   AND PRODUTO_P.CODIGO_MATERIAL = PRODUTO.CODIGO_MATERIAL\n"
    "   AND PRODUTO_P.CODIGO_UNIDADE_MEDIDA = MATERIAL.CODIGO_UNIDADE_MEDIDA\n"
    "   AND PRODUTO_P.QUANTIDADE_CAIXA = 1\n"
    "   AND FAMILIA.CODIGO_FAMILIA = MATERIAL.CODIGO_FAMILIA\n"
    "   AND GRUPO.CODIGO_FAMILIA = MATERIAL.CODIGO_FAMILIA\n"
    "   AND GRUPO.CODIGO_GRUPO = MATERIAL.CODIGO_GRUPO\n"
    "   AND CLASSIFICACAO_FISCAL.ID_CLASSIFICACAO_FISCAL(+) = PRODUTO_P.ID_CLASSIFICACAO_FISCAL\n"
    "   AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO_P.SEQUENCIAL_GRUPO_ICMS\n"
    "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS\n"
    "   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF\n"
    "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO\n");

// Every row of the form past the item area: the totals, carrier and volume cells of a
// continued form, voided with asterisks.
struct TAsteriscos {
    int linha, coluna;
    const char* texto;
};
const TAsteriscos kFolhaContinuada[] = {
    {42, 8, "******"}, {42, 24, "******"}, {42, 50, "******"}, {42, 70, "******"}, {42, 82, "******"},
    {44, 8, "******"}, {44, 24, "******"}, {44, 50, "******"}, {44, 70, "******"}, {44, 82, "******"},
    {47, 4, "****************"}, {47, 58, "***"}, {47, 60, "********"}, {47, 75, "***"},
    {49, 4, "****************"}, {49, 48, "****************"}, {49, 71, "***"}, {49, 75, "*********"},
    {51, 10, "***"}, {51, 20, "*****"}, {51, 72, "*******"}, {51, 85, "*******"},
};

TLayoutNotaDevolucao LayoutLisquena()
{
    TLayoutNotaDevolucao l;
    l.linhas = 66, l.colunas = 140, l.lpp = Seis, l.fonte = S12cpp, l.setup = true;
    l.paraSemSetup = true; // a refused set-up stops the run before any return is numbered
    l.limite = 0; // the form goes on over further forms: no line limit
    return l;
}

class TDevolucaoLisquena {
public:
    explicit TDevolucaoLisquena(TEdicaoNotaDevolucao& e) : e_(e) {}

    void Imprime()
    {
        NotasReferidas();
        AbreItens();
        Cabecalho();
        Itens();
        UltimaFolha();
        Lotes();
    }

private:
    // The returned invoices in their order: the reference text and the first one's property.
    void NotasReferidas()
    {
        auto q = Consulta(SqlNotasReferidasLisquena(), {{"ID_DEVOLUCAO_CLIENTE", e_.Valor("ID_DEVOLUCAO_CLIENTE")}});
        referencia_.clear();
        propriedade_.reset();
        for (q->First(); !q->Eof(); q->Next()) {
            const QString nota = TextoCampo(*q, QStringLiteral("NOTA_SAIDA"));
            if (referencia_.isEmpty()) {
                referencia_ = QStringLiteral("DEVOLUCAO REFERENTE NF(s): ") + nota;
                if (!q->FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).IsNull()) {
                    auto p = Consulta(SqlPropriedadeLisquena(), {{"propriedade", NumeroCampo(*q, QStringLiteral("ID_PROPRIEDADE_RURAL"))}});
                    if (!p->Eof()) propriedade_ = std::move(p);
                }
            } else {
                referencia_ += QLatin1Char('/') + nota;
            }
        }
    }

    void AbreItens()
    {
        itens_ = Prepara(SqlItensLisquena(), {{"ID_DEVOLUCAO_CLIENTE", e_.Valor("ID_DEVOLUCAO_CLIENTE")},
                                              {"REFERENCIA", referencia_.isEmpty() ? Variant(Null) : Variant(referencia_)}});
        itens_->Open();
        // The forms a return takes, from its rows: a product remark of up to 30 characters
        // counts one line more, a longer one two.
        int linhas = 0;
        for (itens_->First(); !itens_->Eof(); itens_->Next()) {
            ++linhas;
            const QString obs = TextoCampo(*itens_, QStringLiteral("OBSERVACAO_PRODUTO"));
            if (!obs.isEmpty()) linhas += obs.size() <= 30 ? 1 : 2;
        }
        folhas_ = (linhas + 14) / 15;
    }

    QString Endereco(const char* propriedade, const char* cliente) const
    {
        return propriedade_ ? TextoCampo(*propriedade_, QLatin1String(propriedade)) : e_.Texto(cliente);
    }

    void Cabecalho()
    {
        TRDprint& rd = e_.rd;
        rd.Imp(2, 75, QStringLiteral("XX"));
        rd.Imp(7, 2, e_.Texto("DESCRICAO_NATUREZA_OPERACAO").left(25));
        rd.Imp(7, 34, e_.Texto("CODIGO_NATUREZA_OPERACAO"));
        rd.Imp(10, 2, e_.Texto("RAZAO_SOCIAL_CLIENTE"));
        rd.Imp(10, 64, TEdicaoNotaDevolucao::MascaraDocumento(e_.Texto("CGC_CLIENTE"), e_.Texto("TIPO_PESSOA")));
        rd.Imp(10, 87, e_.Texto("DATA_EMISSAO"));
        rd.Imp(12, 2, Endereco("endereco", "ENDERECO_CLIENTE"));
        rd.Imp(12, 48, Endereco("bairro", "BAIRRO_CLIENTE"));
        rd.Imp(12, 73, Endereco("cep", "CEP_CLIENTE"));
        rd.Imp(12, 87, e_.Texto("DATA_ENTRADA").left(10));
        rd.Imp(14, 2, Endereco("cidade", "CIDADE_CLIENTE"));
        rd.Imp(14, 60, Endereco("uf", "UF_CLIENTE"));
        rd.Imp(14, 64, Endereco("inscricao_produtor", "INSCRICAO_ESTADUAL_CLIENTE"));
    }

    static QString Valor2(double v) { return FormatFloat(QStringLiteral("###,###,##0.00"), v); }

    void Item()
    {
        const TQuery& q = *itens_;
        auto valor = [&q](const char* c) { return NumeroCampo(q, QString::fromLatin1(c)); };
        TRDprint& rd = e_.rd;
        rd.Imp(linha_, 2, TextoCampo(q, QStringLiteral("CODIGO_PRODUTO")));
        rd.Imp(linha_, 8, TextoCampo(q, QStringLiteral("DESCRICAO_PRODUTO")).left(39));
        rd.Imp(linha_, 48, TextoCampo(q, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")));
        // The unit from column 53 and the quantity right-aligned in the ten columns from 53,
        // ending at 62; only the quantity's digits are placed, so its leading blanks never
        // cover the unit.
        rd.Imp(linha_, 53, TextoCampo(q, QStringLiteral("CODIGO_UNIDADE_MEDIDA")));
        const QString quantidade = FormatFloat(QStringLiteral("##0.000#"), valor("QUANTIDADE"));
        rd.Imp(linha_, 53 + std::max(0, 10 - static_cast<int>(quantidade.size())), quantidade);
        rd.Imp(linha_, 65, AlinhaDireita(Valor2(valor("VALOR_UNITARIO")), 10));
        rd.Imp(linha_, 79, AlinhaDireita(Valor2(valor("VALOR_TOTAL_PRODUTO")), 11));
        const bool semAliquota = q.FieldByName(QStringLiteral("ALIQUOTA_ICMS")).IsNull();
        rd.Imp(linha_, 94, FormatFloat(semAliquota ? QStringLiteral("###%") : QStringLiteral("0%"), valor("ALIQUOTA_ICMS")));
        ++naFolha_;
        const QString obs = JuntaLinhas(TextoCampo(q, QStringLiteral("OBSERVACAO_PRODUTO")));
        if (!obs.isEmpty()) {
            rd.ImpF(++linha_, 8, obs.left(55), comp17);
            ++naFolha_;
            if (obs.size() > 55) {
                rd.ImpF(++linha_, 8, obs.mid(55, 100), comp17);
                ++naFolha_;
            }
        }
        transportado_ += valor("VALOR_TOTAL_PRODUTO");
    }

    // A fiscal observation or the reference line, one row below the item lines.
    void Observacao()
    {
        const QString obs = JuntaLinhas(TextoCampo(*itens_, QStringLiteral("OBSERVACAO")));
        e_.rd.ImpF(linha_ + 1, 2, obs.left(55), comp17);
        ++naFolha_;
        if (obs.size() > 55) {
            ++linha_;
            e_.rd.ImpF(linha_ + 1, 2, obs.mid(55, 100), comp17);
            ++naFolha_;
        }
    }

    void Itens()
    {
        linha_ = 21, naFolha_ = 0, transportado_ = 0, deTransporte_ = 0;
        bool transporteDevido = false;
        int restantes = folhas_;
        for (itens_->First(); !itens_->Eof(); itens_->Next()) {
            ++linha_;
            if (transporteDevido && transportado_ != 0) {
                e_.rd.Imp(linha_, 1, QStringLiteral("DE TRANSPORTE .....  ") + Valor2(transportado_));
                deTransporte_ = 1;
                transporteDevido = false;
                ++linha_;
            }
            if (itens_->FieldByName(QStringLiteral("OBSERVACAO")).IsNull())
                Item();
            else
                Observacao();
            if (naFolha_ > 14 - deTransporte_ && restantes > 1) {
                transporteDevido = true;
                e_.rd.Imp(++linha_, 28, QStringLiteral("A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), transportado_));
                for (const TAsteriscos& a : kFolhaContinuada) e_.rd.Imp(a.linha, a.coluna, QString::fromLatin1(a.texto));
                e_.rd.Imp(40, 78, RegistroLisquena());
                e_.rd.Imp(63, 5, TTrabalhoEdicao::SeisDigitos(e_.Numero()));
                e_.rd.Novapagina();
                Cabecalho();
                linha_ = 21, naFolha_ = 0;
                --restantes;
            }
        }
    }

    void UltimaFolha()
    {
        TRDprint& rd = e_.rd;
        const QString obs = JuntaLinhas(e_.Texto("OBSERVACAO"));
        for (int i = 0; i < 3; ++i)
            if (i * 60 < obs.size()) rd.ImpF(36 + i, 2, obs.mid(i * 60, 60), comp17);
        rd.Imp(40, 78, RegistroLisquena());
        const struct {
            int linha, coluna;
            const char* campo;
        } valores[] = {{42, 8, "BASE_ICMS"}, {42, 24, "IMPOSTO_ICMS"}, {42, 82, "TOTAL_PRODUTOS"},
                       {44, 8, "FRETE"},     {44, 70, "VALOR_TOTAL_IPI"}, {44, 82, "VALOR_TOTAL"}};
        for (const auto& v : valores) rd.Imp(v.linha, v.coluna, Valor2(e_.Valor(v.campo)));
        for (const auto& [linha, coluna] : {std::pair{42, 50}, std::pair{42, 70}, std::pair{44, 24}, std::pair{44, 50}})
            rd.Imp(linha, coluna, QStringLiteral("0,00"));
        const struct {
            int linha, coluna;
            const char* campo;
        } textos[] = {{47, 4, "RAZAO_SOCIAL_TRANSPORTADORA"}, {47, 58, "TIPO_FRETE"},           {47, 60, "PLACA_VEICULO"},
                      {47, 75, "CGC_TRANSPORTADORA"},          {49, 4, "ENDERECO_TRANSPORTADORA"}, {49, 48, "CIDADE_TRANSPORTADORA"},
                      {49, 71, "UF_TRANSPORTADORA"},           {49, 75, "INSCRICAO_ESTADUAL_TRANSP"}, {51, 20, "ESPECIE_VOLUMES"}};
        for (const auto& t : textos) rd.Imp(t.linha, t.coluna, e_.Texto(t.campo));
        auto volumes = Consulta(SqlVolumesLisquena(), {{"id_devolucao_cliente", e_.Valor("ID_DEVOLUCAO_CLIENTE")}});
        if (!volumes->Eof()) rd.Imp(51, 10, TextoCampo(*volumes, QStringLiteral("volumes")));
        rd.Imp(51, 72, AlinhaDireita(FormatFloat(QStringLiteral("#,##0.000"), e_.Valor("PESO_BRUTO")), 9));
        rd.Imp(51, 85, AlinhaDireita(FormatFloat(QStringLiteral("#,##0.000"), e_.Valor("PESO_LIQUIDO")), 9));
        rd.ImpF(53, 2, DeclaracaoEmbalagemLisquena(), comp17);
        rd.Imp(61, 5, FormatFloat(QStringLiteral("000000"), e_.Numero()));
    }

    // A return not yet printed is marked and its lots' movements take its number, with the
    // return's own writing; a cancelled one stays as it is.
    void Lotes()
    {
        const QString situacao = e_.Texto("SITUACAO_DEVOLUCAO");
        if (situacao == QLatin1String("I") || situacao == QLatin1String("C")) return;
        ::Executa(SqlLotesLisquena(), {{"id_devolucao_cliente", e_.Valor("ID_DEVOLUCAO_CLIENTE")}, {"nota", FormatFloat(QStringLiteral("0"), e_.Numero())}});
    }

    TEdicaoNotaDevolucao& e_;
    QString referencia_;
    std::unique_ptr<TQuery> propriedade_, itens_;
    int folhas_ = 1, linha_ = 21, naFolha_ = 0, deTransporte_ = 0;
    double transportado_ = 0;
};

} // namespace

QString SqlNotasReferidasLisquena()
{
    return QStringLiteral(" SELECT /*PRG #6470*/ NS.NOTA_SAIDA, NS.DATA_EMISSAO, NS.ID_PROPRIEDADE_RURAL \n"
                          "   FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
                          "  WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
                          "    AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
                          " ORDER BY NS.NOTA_SAIDA ");
}

QString SqlPropriedadeLisquena()
{
    return QStringLiteral("select /*PRG #6470*/ nome || '-' || nvl(endereco,'0') endereco, ' ' bairro, cidade, cep, nvl(uf,'0') uf,\n"
                          "       nvl(inscricao_estadual,'0') inscricao_produtor\n"
                          "  from norva_agr.propriedade_rural\n"
                          " where id_propriedade_rural = :propriedade");
}

QString SqlItensLisquena()
{
    // The reference line is bound, so no invoice number can change the statement; a return
    // without returned invoices binds none, and its reference row then comes as an item row
    // with empty texts and zero amounts.
    return QStringLiteral("SELECT /*PRG #6470*/ DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE, DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO,\n"
                          "       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO VALOR_TOTAL_PRODUTO,\n"
                          "       PRODUTO.CODIGO_PRODUTO,\n"
                          "       SUBSTR(PRODUTO.DESCRICAO_FATURAMENTO, 1, 25) || '/' || SUBSTR(LINHA.DESCRICAO, 1, 20) DESCRICAO_PRODUTO,\n"
                          "       PRODUTO.CODIGO_UNIDADE_MEDIDA, PRODUTO.ALIQUOTA_IPI,\n"
                          "       SUBSTR(PRODUTO.OBSERVACAO, 1, 85) ||\n"
                          "         DECODE(NORVA_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE(DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM), NULL, NULL,\n"
                          "                '     Lotes: ' || NORVA_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE(DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM))\n"
                          "         OBSERVACAO_PRODUTO,\n"
                          "       CLASSIFICACAO_FISCAL.CODIGO_CLASSIFICACAO, ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA,\n"
                          "       ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS, NOTA_SAIDA.NOTA_SAIDA, NULL OBSERVACAO\n") +
           kTabelasItens + QStringLiteral(", NORVA_VEN.LINHA LINHA\n") + kCondicoesItens +
           QStringLiteral("   AND PRODUTO.SEQUENCIAL_LINHA = LINHA.SEQUENCIAL_LINHA\n"
                          "UNION ALL\n"
                          "SELECT DISTINCT 0, 0, 0, NULL, NULL, NULL, 0, NULL, NULL, NULL, 0, 0, ITEM_GRUPO_ICMS.OBSERVACAO\n") +
           kTabelasItens + QStringLiteral("\n") + kCondicoesItens +
           QStringLiteral("   AND ITEM_GRUPO_ICMS.OBSERVACAO IS NOT NULL\n"
                          "UNION ALL\n"
                          "SELECT 0, 0, 0, NULL, NULL, NULL, 0, NULL, NULL, NULL, 0, 0, :REFERENCIA FROM DUAL");
}

QString SqlVolumesLisquena()
{
    return QStringLiteral(" SELECT /*PRG #6470*/ SUM(ns.quantidade_volumes) volumes \n"
                          "   FROM norva_mat.nota_saida ns, norva_ven.devolucao_cliente_nota dcn\n"
                          "  WHERE ns.sequencial_nota_saida = dcn.sequencial_nota_saida\n"
                          "    AND dcn.id_devolucao_cliente = :id_devolucao_cliente");
}

QString SqlLotesLisquena()
{
    // Committed with the return's own writing, after its page.
    return QStringLiteral("BEGIN\n"
                          "  UPDATE /*PRG #6470*/ norva_ven.devolucao_cliente\n"
                          "     SET situacao = 'I'\n"
                          "   WHERE id_devolucao_cliente = :id_devolucao_cliente;\n"
                          "  UPDATE /*PRG #6470*/ norva_ven.conta_corrente_produto\n"
                          "     SET documento = :nota\n"
                          "   WHERE sequencial_conta_corrente IN (SELECT dcil.sequencial_conta_corrente\n"
                          "                                         FROM norva_ven.devolucao_cliente_item_lote dcil,\n"
                          "                                              norva_ven.devolucao_cliente_item dci,\n"
                          "                                              norva_ven.devolucao_cliente_nota dcn\n"
                          "                                        WHERE dcil.Id_Devolucao_Cliente_Item = dci.id_devolucao_cliente_item\n"
                          "                                          AND dci.id_devolucao_cliente_nota = dcn.id_devolucao_cliente_nota\n"
                          "                                          AND dcn.id_devolucao_cliente = :id_devolucao_cliente);\n"
                          "END;");
}

void ConfiguraDevolucaoLisquena(TEdicaoNotaDevolucao& e)
{
    e.colunas.horaEntrada = false;
    e.colunas.substituicao = false;
    e.colunas.clienteProprio = true;
    e.colunas.observacaoDevolucao = true;
    e.ordemNotas = QStringLiteral("ORDER BY NOTA_ENTRADA.NOTA_ENTRADA");
    e.sqlCabecalhoProprio = e.SqlCabecalho(false);
    e.etiqueta = kEtiqueta;
    // the tag in the next-number query and in both updates of the status block
    e.etiquetaBloco = TEdicaoNotaDevolucao::TEtiquetaBloco::atualizacoes;
    e.etiquetaSequencia = true;
    e.numeracao = TEdicaoNotaDevolucao::TNumeracao::transacional;
    e.campoSituacao = e.campoMarca = "SITUACAO_DEVOLUCAO";
    e.pulaMilhao = true;
    // Only under controla_formulario 0 does the form take the sequence's numbers, and a 'T'
    // return never does.
    e.mantemNumeroEntrada = [&e] {
        return LeConfiguracao(QStringLiteral("controla_formulario")).ToString() != QLatin1String("0") ||
               e.Texto("TIPO_NOTA") == QLatin1String("T");
    };
}

void ImpressaoNotaDevolucaoLisquena(TComponent* owner, TRDprint* impressora)
{
    static const TLayoutNotaDevolucao layout = LayoutLisquena();
    TEdicaoNotaDevolucao e(owner, impressora, layout);
    ConfiguraDevolucaoLisquena(e);
    e.Executa([&e] { TDevolucaoLisquena(e).Imprime(); });
    // A refused set-up ends the run with the silent abort, nothing numbered or printed.
    if (e.SetupRecusado()) Abort();
}
