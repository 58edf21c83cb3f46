inherited F_Titulo_Pagar_Detalhe_Modalidade: TF_Titulo_Pagar_Detalhe_Modalidade
  inherited PageControl1: TPageControl
    inherited tabSafra: TTabSheet
      object pnlFormaLancSafra: TPanel
        Align = alTop
        Height = 32
        BevelOuter = bvNone
        object LabelMod472: TLabel
          Left = 8
          Top = 9
          Caption = 'Forma de Lançamento'
        end
        object cmbSafraModalidade: TDBLookupComboBox
          Left = 130
          Top = 6
          Width = 420
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'MODALIDADE_PAGAMENTO'
          ListSource = DS_ModalidadePagFor
          KeyField = 'MODALIDADE_PAGAMENTO'
          ListField = 'DESCRICAO_MODALIDADE'
        end
      end
      object PnlSafraFavorecido: TPanel
        Align = alTop
        Height = 56
        BevelOuter = bvNone
        object LabelMod458: TLabel
          Left = 8
          Top = 4
          Caption = 'Favorecido'
        end
        object edtSafraFavorecido: TDBEdit
          Left = 8
          Top = 20
          Width = 300
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'RAZAO_SOCIAL_FAVORECIDO'
        end
        object rgTipoPessoaSafra: TDBRadioGroup
          Left = 320
          Top = 0
          Width = 160
          Height = 50
          Caption = 'Tipo Pessoa'
          DataSource = DS_Modalidade
          DataField = 'TIPO_PESSOA_FAVORECIDO'
          Columns = 2
          Items.Strings = (
            'Física'
            'Jurídica')
          Values.Strings = (
            'F'
            'J')
        end
        object LabelMod459: TLabel
          Left = 490
          Top = 4
          Caption = 'CNPJ/CPF'
        end
        object dbeCnpjCpfFavorecidoSafra: TDBEdit
          Left = 490
          Top = 20
          Width = 140
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'CNPJ_CPF_FAVORECIDO'
        end
      end
      object pnlValorSafra: TPanel
        Align = alTop
        Height = 44
        BevelOuter = bvNone
        object LabelMod473: TLabel
          Left = 8
          Top = 4
          Caption = 'Valor'
        end
        object dbeValorSafra: TDBEdit
          Left = 8
          Top = 20
          Width = 120
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'VALOR'
        end
      end
      object pgcSafraTipoDocumentos: TPageControl
        Align = alClient
        object tabSafraContaCorrente: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object pnlContaFornSafra: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod460: TLabel
              Left = 8
              Top = 4
              Caption = 'Banco do Fornecedor'
            end
            object edtSafraBancoFornecedor: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BANCO_FORNECEDOR'
            end
            object btnSafraBancoFornecedor: TSpeedButton
              Left = 60
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Banco'
              ShowHint = True
            end
            object dbtxBancoCreditoSafra: TDBText
              Left = 86
              Top = 24
              Width = 160
              DataSource = DS_Modalidade
              DataField = 'BANCO_CREDITO'
            end
            object LabelMod461: TLabel
              Left = 250
              Top = 4
              Caption = 'Agência'
            end
            object edtSafraAgencia: TDBEdit
              Left = 250
              Top = 20
              Width = 60
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            end
            object LabelMod462: TLabel
              Left = 314
              Top = 4
              Caption = 'Dígito'
            end
            object edtSafraAgenciaDigito: TDBEdit
              Left = 314
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            end
            object LabelMod463: TLabel
              Left = 350
              Top = 4
              Caption = 'Conta Corrente'
            end
            object edtSafraConta: TDBEdit
              Left = 350
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CONTA_CORRENTE_FORNECEDOR'
            end
            object LabelMod464: TLabel
              Left = 454
              Top = 4
              Caption = 'Dígito'
            end
            object edtSafraContaDigito: TDBEdit
              Left = 454
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_CONTA_FORNECEDOR'
            end
          end
          object pnlSafraCamaraCompensacao: TPanel
            Align = alTop
            Height = 50
            BevelOuter = bvNone
            object rgpSafraCamaraCompensacao: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 300
              Height = 46
              Caption = 'Câmara de Compensação'
              DataSource = DS_Modalidade
              DataField = 'CODIGO_COMPENSACAO'
              Columns = 3
              Items.Strings = (
                'DOC'
                'TED'
                'CC')
              Values.Strings = (
                '01'
                '02'
                '03')
            end
          end
          object pnlSafraDoc465: TPanel
            Align = alTop
            Height = 60
            BevelOuter = bvNone
            object rgSafraTipoDocumento: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 700
              Height = 46
              Caption = 'Tipo de Documento'
              DataSource = DS_Modalidade
              DataField = 'TIPO_DOCUMENTO'
              Columns = 7
              Items.Strings = (
                'Duplicata'
                'Nota Fiscal'
                'Recibo'
                'NFF'
                'Bloqueto'
                'Outros'
                'Nota Promissória')
              Values.Strings = (
                'DUP'
                'NF'
                'REC'
                'NFF'
                'BLQ'
                'OUT'
                'NP')
            end
          end
          object pnlSafraOcorrencia466: TPanel
            Align = alTop
            Height = 50
            BevelOuter = bvNone
            object rgSafraCodigoOcorrencia: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 700
              Height = 46
              Caption = 'Código Ocorrência'
              DataSource = DS_Modalidade
              DataField = 'INDICATIVO_FORMA_PAGAMENTO'
              Columns = 6
              Items.Strings = (
                'Inclusão'
                'Alteração'
                'Exclusão'
                'Autorização'
                'Bloqueio'
                'Desbloqueio')
              Values.Strings = (
                '01'
                '02'
                '03'
                '04'
                '05'
                '06')
            end
          end
        end
        object tabSafraTitulo: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object pnlBancoBoletoSafra: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod469: TLabel
              Left = 8
              Top = 4
              Caption = 'Banco'
            end
            object edtSafraBancoFornecedorTT: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BANCO_FORNECEDOR'
            end
            object btnSafraBancoTT: TSpeedButton
              Left = 60
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Banco'
              ShowHint = True
            end
            object btnCadastraBancoSafra: TSpeedButton
              Left = 84
              Top = 20
              Width = 22
              Height = 21
              Caption = '+'
              Hint = 'Cadastrar Bancos'
              ShowHint = True
            end
            object LblBancoFornSafra: TLabel
              Left = 110
              Top = 24
              Width = 116
              Caption = ''
            end
            object LabelMod470: TLabel
              Left = 230
              Top = 4
              Caption = 'Tipo Código Barra'
            end
            object edtSafraTipoCodBarraTT: TDBEdit
              Left = 230
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'ID_TIPO_CODBAR'
            end
            object btnSafraTipoCodigoBarra: TSpeedButton
              Left = 282
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Tipo de Código de Barra'
              ShowHint = True
            end
            object LblTipoCodigoBarraSafra: TLabel
              Left = 308
              Top = 24
              Width = 200
              Caption = ''
            end
          end
          object pnlCodBarSafra: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object rgpSafraTipoLayout: TRadioGroup
              Left = 8
              Top = 4
              Width = 150
              Height = 64
              Caption = ' Tipo Lay-Out '
              Items.Strings = (
                'Código de Barra'
                'Linha Digitável')
              ItemIndex = 0
            end
            object lblSafraCodBarras: TLabel
              Left = 170
              Top = 8
              Caption = 'Código de Barra'
            end
            object edtSafraCodBarraTT: TEdit
              Left = 170
              Top = 24
              Width = 340
              Height = 21
              MaxLength = 47
            end
            object btnSafraCodBarraLimpa: TSpeedButton
              Left = 512
              Top = 24
              Width = 22
              Height = 21
              Caption = 'X'
              Hint = 'Limpa'
              ShowHint = True
            end
            object lblSafraLeitorCodBarraDesativado: TLabel
              Left = 540
              Top = 28
              Caption = 'Leitor CodBar'
            end
          end
          object pnlGridBoletoSafra: TPanel
            Align = alTop
            Height = 130
            BevelOuter = bvNone
            object grdCampoBoletoSafra: TDBGrid
              Left = 8
              Top = 4
              Width = 380
              Height = 100
              DataSource = DS_Grid
              ReadOnly = True
              Columns = <
                item
                  FieldName = 'DESCRICAO_CAMPO'
                  Title.Caption = 'Campo'
                  Width = 200
                end
                item
                  FieldName = 'VALOR_CAMPO'
                  Title.Caption = 'Valor'
                  Width = 160
                end>
            end
            object LabelMod471: TLabel
              Left = 396
              Top = 4
              Caption = 'Valor do Campo'
            end
            object edtSafraCampoCodBarraTT: TDBEdit
              Left = 396
              Top = 20
              Width = 140
              Height = 21
              DataSource = DS_Grid
              DataField = 'VALOR_CAMPO'
            end
          end
          object pnlSafraDocTT467: TPanel
            Align = alTop
            Height = 60
            BevelOuter = bvNone
            object rgSafraTipoDocumentoTT: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 700
              Height = 46
              Caption = 'Tipo de Documento'
              DataSource = DS_Modalidade
              DataField = 'TIPO_DOCUMENTO'
              Columns = 7
              Items.Strings = (
                'Duplicata'
                'Nota Fiscal'
                'Recibo'
                'NFF'
                'Bloqueto'
                'Outros'
                'Nota Promissória')
              Values.Strings = (
                'DUP'
                'NF'
                'REC'
                'NFF'
                'BLQ'
                'OUT'
                'NP')
            end
          end
          object pnlSafraOcorrenciaTT468: TPanel
            Align = alTop
            Height = 50
            BevelOuter = bvNone
            object rgSafraCodigoOcorrenciaTT: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 700
              Height = 46
              Caption = 'Código Ocorrência'
              DataSource = DS_Modalidade
              DataField = 'INDICATIVO_FORMA_PAGAMENTO'
              Columns = 6
              Items.Strings = (
                'Inclusão'
                'Alteração'
                'Exclusão'
                'Autorização'
                'Bloqueio'
                'Desbloqueio')
              Values.Strings = (
                '01'
                '02'
                '03'
                '04'
                '05'
                '06')
            end
          end
        end
      end
    end
  end
end
