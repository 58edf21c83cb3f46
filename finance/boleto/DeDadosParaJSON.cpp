/*
 * Builds the JSON object of a request from the current row of a dataset, guided by constant
 * tables, and rewrites pieces of JSON text. The constant arrays become lists of mapping entries
 * held in one shared static structure, which the ListaCampos functions hand out by reference.
 * ObjetoJSONDaLinha walks such a list and passes each entry to AdicionaMembroJSON, which looks for
 * the column and writes either a default or a converted value. The TFMXUtils routines keep no
 * state and leave their input unchanged.
 */
#include "finance/boleto/DeDadosParaJSON.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/net/Json.h"
#include <QtCore/QJsonValue>
#include <array>

TDeDadosParaJSON::TDeDadosParaJSON(const QString& ANomeColunaDataSet, const QString& ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSon)
    : FNomeColunaDataSet(ANomeColunaDataSet), FNomeColunaAPI(ANomeColunaAPI), FTipoDoCampoJSON(ATipoDoCampoJSon)
{
}

void TListaCamposJSON::AddObject(const QString& chave, std::unique_ptr<TDeDadosParaJSON> entrada)
{
    // The entry is held by shared_ptr because QList copies its items when a list is copied; copies
    // of a list then share the same entries. Nothing checks for a key that is already there, so
    // duplicates are kept.
    itens_.append(Item{chave, std::shared_ptr<TDeDadosParaJSON>(std::move(entrada))});
}

const TDeDadosParaJSON* TListaCamposJSON::Procura(const QString& chave) const
{
    // Scans from the front, so among equal keys the one added first wins. The pointer returned
    // belongs to the list and must not be deleted.
    for (const Item& i : itens_)
        if (i.chave.compare(chave, Qt::CaseInsensitive) == 0) return i.entrada.get();
    return nullptr;
}

namespace {

// The array sizes are written by hand. Too many rows do not compile, but too few leave rows with
// null pointers at the end, which would turn into entries without names, so change the size
// together with the rows.
struct TEntradaTabelaJSON {
    const char* coluna;  // empty: the entry has no column
    const char* membro;
    TJSONTipoCampo tipo;
};

// One boleto of a registration request, in the order the service documents it.
constexpr std::array<TEntradaTabelaJSON, 59> kCamposBoleto{{
    {"LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
    {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", tpString},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", tpString},
    {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", tpString},
    {"CODIGO_BANCO", "CedenteContaCodigoBanco", tpString},
    {"CNPJ_CLIENTE", "SacadoCPFCNPJ", tpString},
    {"EMAIL_FINANCEIRO", "SacadoEmail", tpString},
    {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", tpString},
    {"BAIRRO", "SacadoEnderecoBairro", tpString},
    {"CEP", "SacadoEnderecoCep", tpString},
    {"CIDADE", "SacadoEnderecoCidade", tpString},
    {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", tpString},
    {"ENDERECO", "SacadoEnderecoLogradouro", tpString},
    {"SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
    {"UF", "SacadoEnderecoUf", tpString},
    {"NOME_CLIENTE", "SacadoNome", tpString},
    {"SacadoTelefone", "SacadoTelefone", tpString},
    {"SacadoCelular", "SacadoCelular", tpString},
    {"DATA_EMISSAO", "TituloDataEmissao", tpString},
    {"DATA_VENCIMENTO", "TituloDataVencimento", tpString},
    {"NUMERO_TITULO_BANCO", "TituloNossoNumero", tpString},
    {"NUMERO_TITULO", "TituloNumeroDocumento", tpString},
    {"VALOR", "TituloValor", tpMoney},
    {"ACEITE_COBRANCA", "TituloAceite", tpString},
    {"TituloDocEspecie", "TituloDocEspecie", tpString},
    {"", "TituloCodDesconto", tpString},
    {"DATA_DESCONTO", "TituloDataDesconto", tpString},
    {"DESCONTO", "TituloValorDescontoTaxa", tpString},
    {"", "TituloCodDesconto2", tpString},
    {"", "TituloDataDesconto2", tpString},
    {"", "TituloValorDescontoTaxa2", tpString},
    {"", "TituloCodigoJuros", tpString},
    {"", "TituloDataJuros", tpString},
    {"", "TituloValorJuros", tpString},
    {"TituloCodigoMulta", "TituloCodigoMulta", tpString},
    {"TituloDataMulta", "TituloDataMulta", tpString},
    {"MULTA", "TituloValorMultaTaxa", tpString},
    {"CODIGO_PROTESTO", "titulocodprotesto", tpString},
    {"DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
    {"", "TituloCodBaixaDevolucao", tpString},
    {"", "TituloPrazoBaixa", tpString},
    {"", "TituloSacadorAvalista", tpString},
    {"", "TituloSacadorAvalistaEndereco", tpString},
    {"", "TituloSacadorAvalistaCidade", tpString},
    {"", "TituloSacadorAvalistaCEP", tpString},
    {"", "TituloSacadorAvalistaUF", tpString},
    {"", "TituloInscricaoSacadorAvalista", tpString},
    {"", "TituloEmissaoBoleto", tpString},
    {"", "TituloCategoria", tpString},
    {"", "TituloPostagemBoleto", tpString},
    {"", "TituloCodEmissaoBloqueto", tpString},
    {"", "TituloOutrosAcrescimos", tpString},
    {"", "TituloInformacoesAdicionais", tpString},
    {"", "TituloInstrucoes", tpString},
    {"", "TituloParcela", tpString},
    {"", "TituloVariacaoCarteira", tpString},
    {"", "TituloCodigoReferencia", tpString},
    {"", "TituloTipoCobranca", tpString},
    {"hibrido", "hibrido", tpBoolean},
}};

// A row here gives the list key and the kind; unlike the rows above, its key is not the name of a
// dataset column.
struct TChaveTabelaJSON {
    const char* chave;
    TJSONTipoCampo tipo;
};

// The service's own records: keys only, no column and no member.
constexpr std::array<TChaveTabelaJSON, 11> kCamposCedente{{
    {"CedenteRazaoSocial", tpString}, {"CedenteNomeFantasia", tpString}, {"CedenteCPFCNPJ", tpString},
    {"CedenteEnderecoLogradouro", tpString}, {"CedenteEnderecoNumero", tpString}, {"CedenteEnderecoComplemento", tpString},
    {"CedenteEnderecoBairro", tpString}, {"CedenteEnderecoCEP", tpString}, {"CedenteEnderecoCidadeIBGE", tpString},
    {"CedenteTelefone", tpString}, {"CedenteEmail", tpString},
}};
constexpr std::array<TChaveTabelaJSON, 10> kCamposConta{{
    {"ContaCodigoBanco", tpString}, {"ContaAgencia", tpString}, {"ContaAgenciaDV", tpString}, {"ContaNumero", tpString},
    {"ContaNumeroDV", tpString}, {"ContaTipo", tpString}, {"ContaCodigoBeneficiario", tpString},
    {"ContaCodigoEmpresa", tpString}, {"ContaValidacaoAtiva", tpBoolean}, {"ContaImpressaoAtualizada", tpBoolean},
}};
constexpr std::array<TChaveTabelaJSON, 15> kCamposConvenio{{
    {"ConvenioNumero", tpString}, {"ConvenioDescricao", tpString}, {"ConvenioCarteira", tpString},
    {"ConvenioEspecie", tpString}, {"ConvenioPadraoCNAB", tpString}, {"ConvenioReiniciarDiariamente", tpBoolean},
    {"ConvenioNumeroRemessa", tpString}, {"ConvenioUtilizaVan", tpBoolean}, {"Conta", tpInteger},
    {"ConvenioDensidaDeRemessa", tpInteger}, {"ConvenioApiId", tpString}, {"ConvenioApiKey", tpString},
    {"ConvenioApiSecret", tpString}, {"ConvenioEstacao", tpString}, {"ConvenioNossoNumeroBanco", tpBoolean},
}};

template <size_t N>
TListaCamposJSON MontaListaColunas(const std::array<TEntradaTabelaJSON, N>& tabela)
{
    TListaCamposJSON lista;
    for (const TEntradaTabelaJSON& e : tabela) {
        // The column name serves as both list key and column of the entry. AdicionaMembroJSON
        // relies on this when it searches the list by the name of the field it found.
        const QString coluna = QString::fromLatin1(e.coluna);
        lista.AddObject(coluna, std::make_unique<TDeDadosParaJSON>(coluna, QString::fromLatin1(e.membro), e.tipo));
    }
    return lista;
}

template <size_t N>
TListaCamposJSON MontaListaChaves(const std::array<TChaveTabelaJSON, N>& tabela)
{
    // These entries carry empty column and member names, so the key and the kind are all a caller
    // can use. AdicionaMembroJSON would treat each one as having no column and write its default
    // under an empty name.
    TListaCamposJSON lista;
    for (const TChaveTabelaJSON& e : tabela)
        lista.AddObject(QString::fromLatin1(e.chave), std::make_unique<TDeDadosParaJSON>(QString(), QString(), e.tipo));
    return lista;
}

// The five tables, built together the first time any is asked for and kept until the
// process ends (their entries are freed once, with them).
struct TTabelasCamposJSON {
    TListaCamposJSON boleto = MontaListaColunas(kCamposBoleto);
    // The lambda is called on the spot, because a single entry needs no constant array of its own.
    TListaCamposJSON impressao = [] {
        TListaCamposJSON l;
        l.AddObject(QStringLiteral("TIPO_IMPRESSAO_PLUGBOLETO"),
                    std::make_unique<TDeDadosParaJSON>(QStringLiteral("TIPO_IMPRESSAO_PLUGBOLETO"), QStringLiteral("TipoImpressao"), tpInteger));
        return l;
    }();
    TListaCamposJSON cedente = MontaListaChaves(kCamposCedente);
    TListaCamposJSON conta = MontaListaChaves(kCamposConta);
    TListaCamposJSON convenio = MontaListaChaves(kCamposConvenio);
};

const TTabelasCamposJSON& TabelasCamposJSON()
{
    // The language makes simultaneous first calls wait for one construction. After that the tables
    // are const, so reading them needs no lock.
    static const TTabelasCamposJSON tabelas;
    return tabelas;
}

// The value of a column that was not found (or of an entry without a column).
QJsonValue ValorJSONSemColuna(TJSONTipoCampo tipo)
{
    // Text gives an empty string rather than null, dates give null, and the numeric kinds leave
    // the switch for the number 0. Money is therefore a number here but formatted text when its
    // column is found.
    switch (tipo) {
    case tpString: return QJsonValue(QString());
    case tpBoolean: return QJsonValue(false);
    case tpDate:
    case tpDateTime: return QJsonValue(QJsonValue::Null);
    case tpNumeric:
    case tpInteger:
    case tpMoney: break;
    }
    return QJsonValue(0);
}

bool ColunaDecimal(const TField& f) { return f.InheritsFrom(QStringLiteral("TFloatField")); }
bool ColunaInteira(const TField& f) { return f.InheritsFrom(QStringLiteral("TIntegerField")); }

// The value of a found column by the entry's kind; undefined: no member at all.
QJsonValue ValorJSONDaColuna(TJSONTipoCampo tipo, const TField& f)
{
    switch (tipo) {
    // Replaces the capital A with acute accent and no other letter: "ÁGUA SÃO JOSÉ" becomes "AGUA
    // SÃO JOSÉ".
    case tpString: return QJsonValue(f.AsString().replace(QChar(0x00C1), QLatin1Char('A')));
    case tpNumeric:
        // The column's class decides the JSON type: a decimal column is sent as text, an integer
        // one as a number. A column of another class yields undefined, which makes the caller
        // leave the member out.
        if (ColunaDecimal(f)) return QJsonValue(f.AsString());
        if (ColunaInteira(f)) return QJsonValue(static_cast<qint64>(f.AsLargeInt()));
        return QJsonValue(QJsonValue::Undefined);
    case tpInteger: return QJsonValue(f.AsInteger());
    case tpBoolean: return QJsonValue(f.AsBoolean());
    case tpDate:
        // The text is tested first so that an empty date becomes null instead of being formatted
        // as a date.
        if (f.AsString().trimmed().isEmpty()) return QJsonValue(QJsonValue::Null);
        return QJsonValue(FormatDateTime(QStringLiteral("dd-mm-yyyy"), f.AsDateTime()));
    case tpDateTime:
        if (f.AsString().trimmed().isEmpty()) return QJsonValue(QJsonValue::Null);
        // In this format mm is the month and nn the minutes, and the quoted T is literal: 5 March
        // 2024, 14:07:09.250 gives "05-03-2024T14:07:09.250".
        return QJsonValue(FormatDateTime(QStringLiteral("dd-mm-yyyy\"T\"hh:nn:ss.zzz"), f.AsDateTime()));
    case tpMoney:
        if (!ColunaDecimal(f)) return QJsonValue(QJsonValue::Undefined);
        // Sent as text with grouped thousands and two decimals, not as a JSON number; FormatFloat
        // decides the separator characters.
        return QJsonValue(FormatFloat(QStringLiteral("#,##0.00"), f.AsFloat()));
    }
    return QJsonValue(QJsonValue::Undefined);
}

} // namespace

const TListaCamposJSON& ListaCamposBoleto() { return TabelasCamposJSON().boleto; }
const TListaCamposJSON& ListaCamposImpressao() { return TabelasCamposJSON().impressao; }
const TListaCamposJSON& ListaCamposCedente() { return TabelasCamposJSON().cedente; }
const TListaCamposJSON& ListaCamposConta() { return TabelasCamposJSON().conta; }
const TListaCamposJSON& ListaCamposConvenio() { return TabelasCamposJSON().convenio; }

void AdicionaMembroJSON(TJSONObject& objeto, const TListaCamposJSON& lista, const TDeDadosParaJSON& entrada, const TDataSet& dados)
{
    // An entry without a column skips the lookup and takes the same default path as a column the
    // dataset does not have.
    const TField* f = entrada.NomeColunaDataSet().isEmpty() ? nullptr : dados.FindField(entrada.NomeColunaDataSet());
    if (!f) {
        objeto.AddPair(entrada.NomeColunaAPI(), ValorJSONSemColuna(entrada.TipoDoCampoJSON()));
        return;
    }
    // The entry found by the field's name decides both kind and member name, not the one passed
    // in. If two entries named the same column, both calls would write the first one's member. The
    // passed entry applies when no key matches the field name.
    const TDeDadosParaJSON* aplicada = lista.Procura(f->FieldName());
    if (!aplicada) aplicada = &entrada;
    const QJsonValue v = ValorJSONDaColuna(aplicada->TipoDoCampoJSON(), *f);
    // Undefined means no member at all, whereas a null value is still written as null.
    if (!v.isUndefined()) objeto.AddPair(aplicada->NomeColunaAPI(), v);
}

TJSONObject ObjetoJSONDaLinha(const TListaCamposJSON& lista, const TDataSet& dados)
{
    TJSONObject objeto;
    for (int i = 0; i < lista.Count(); ++i) AdicionaMembroJSON(objeto, lista, lista.Objects(i), dados);
    return objeto;
}

// ---- text routines ------------------------------------------------------------------

QString TFMXUtils::StringToHex(const QString& S)
{
    QString r;
    r.reserve(S.size() * 2);
    // The width of two is a minimum: "A" gives 41 and a line feed 0A, but "€" gives the four
    // digits 20AC, which HexToString would read as two characters.
    for (const QChar c : S) r += QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    return r;
}

QString TFMXUtils::HexToString(const QString& S)
{
    QString r;
    for (int i = 0; i + 1 < S.size(); i += 2) {
        bool ok = false;
        const int code = S.mid(i, 2).toInt(&ok, 16);
        // A pair that is not hexadecimal is skipped without notice and the reading goes on with
        // the next pair.
        if (ok) r += QChar(code);
    }
    // Because the first character is dropped, this does not reverse StringToHex: "ABC" gives
    // "414243", which comes back as "BC".
    return r.mid(1, 100);
}

namespace {

// Takes plain ASCII digits only; QString::toInt would also let a sign or a space through.
int DigitoHexadecimal(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

// The code of the escape at `i` ("\uXXXX"), -1 when the four digits are not hexadecimal.
int CodigoEscapeUnicode(const QString& s, qsizetype i)
{
    // All six characters of the escape must lie inside the text, so one cut off at the end gives
    // -1.
    if (i + 6 > s.size()) return -1;
    int code = 0;
    for (qsizetype k = i + 2; k < i + 6; ++k) {
        const int d = DigitoHexadecimal(s.at(k));
        if (d < 0) return -1;
        code = code * 16 + d;
    }
    return code;
}

} // namespace

QString TFMXUtils::ReplaceHexToString(const QString& S)
{
    QString r;
    r.reserve(S.size());
    for (qsizetype i = 0; i < S.size(); ++i) {
        const QChar c = S.at(i);
        // A backslash that ends the text has no partner and is copied as it is.
        if (c != QLatin1Char('\\') || i + 1 >= S.size()) {
            r += c;
            continue;
        }
        const QChar proximo = S.at(i + 1);
        if (proximo == QLatin1Char('u')) {
            // The -1 of a malformed escape fails the range test below too, so it stays in the
            // text. Surrogate pairs need no special case: their two escapes become two adjacent
            // UTF-16 units, which form one character.
            const int code = CodigoEscapeUnicode(S, i);
            // A quote, a backslash or a control character must stay escaped in JSON text.
            if (code >= 0x20 && code != '"' && code != '\\') {
                r += QChar(char16_t(code));
                // Five here and one from the loop step over the six characters of the escape.
                i += 5;
                continue;
            }
        }
        // Any other escape (\\, \", \n, a kept \u) is copied whole, so its second
        // character is never read as the start of another escape.
        r += c;
        r += proximo;
        ++i;
    }
    return r;
}

QString TFMXUtils::ReplaceCommaText(const QString& S)
{
    // Quotes that delimit JSON strings go as well, so a JSON text does not remain valid JSON.
    QString r = S;
    return r.remove(QLatin1Char('"'));
}

QString TFMXUtils::RemoveAcento(const QString& S)
{
    // Compatibility decomposition splits "ã" into "a" and a combining tilde, and also turns "º"
    // into "o": "1º ação" ends as "1o acao".
    const QString decomposto = S.normalized(QString::NormalizationForm_KD);
    QString r;
    r.reserve(decomposto.size());
    for (const QChar c : decomposto) {
        if (c.unicode() < 0x80) r += c;
        else if (c.category() == QChar::Mark_NonSpacing) continue;
        else r += QLatin1Char('?');
    }
    return r;
}
