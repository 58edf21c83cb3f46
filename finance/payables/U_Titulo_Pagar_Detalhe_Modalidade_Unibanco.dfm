inherited F_Titulo_Pagar_Detalhe_Modalidade: TF_Titulo_Pagar_Detalhe_Modalidade
  inherited PageControl1: TPageControl
    inherited TabUnibanco: TTabSheet
      object pnlFormaLancUnb: TPanel
        Align = alTop
        Height = 32
        BevelOuter = bvNone
        object LabelMod233: TLabel
          Left = 8
          Top = 9
          Caption = 'Forma de Lançamento'
        end
        object dbFormaLancamentoUnb: TDBComboBox
          Left = 130
          Top = 6
          Width = 420
          Height = 21
          Style = csDropDownList
          DataSource = DS_Modalidade
          DataField = 'DESCRICAO_MODALIDADE'
          Items.Strings = (
            'Crédito em Conta Corrente de Outros Bancos (DOC / TED)'
            'Crédito em Conta Corrente do Unibanco'
            'OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial'
            'Ordem Pagamento/Cheque Administrativo'
            'Liquidação de Títulos do Próprio Banco'
            'Pagamento de Títulos de Outros Bancos'
            'Tributo - DARF Simples'
            'Tributo - DARF Normal'
            'Tributo - GPS (Guia da Previdência Social)')
        end
      end
      object pnlFavorecidoUnb: TPanel
        Align = alTop
        Height = 56
        BevelOuter = bvNone
        object LabelMod234: TLabel
          Left = 8
          Top = 4
          Caption = 'Favorecido'
        end
        object dbeFavorecidoUnb: TDBEdit
          Left = 8
          Top = 20
          Width = 300
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'RAZAO_SOCIAL_FAVORECIDO'
        end
        object pnlDadosFavorecidoUnb: TPanel
          Align = alRight
          Height = 56
          BevelOuter = bvNone
          Width = 330
          object rgTipoPessoaUnb: TDBRadioGroup
            Left = 0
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
          object LabelMod235: TLabel
            Left = 170
            Top = 4
            Caption = 'CNPJ/CPF'
          end
          object dbeCnpjCpfFavorecidoUnb: TDBEdit
            Left = 170
            Top = 20
            Width = 140
            Height = 21
            DataSource = DS_Modalidade
            DataField = 'CNPJ_CPF_FAVORECIDO'
          end
        end
      end
      object pnlValorUnb: TPanel
        Align = alTop
        Height = 44
        BevelOuter = bvNone
        object LabelMod236: TLabel
          Left = 8
          Top = 4
          Caption = 'Valor'
        end
        object dbeValorUnb: TDBEdit
          Left = 8
          Top = 20
          Width = 120
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'VALOR'
        end
      end
      object pgFormaLancUnb: TPageControl
        Align = alClient
        object TabCreditoCCUnb: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object pnlContaFornUnb: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod237: TLabel
              Left = 8
              Top = 4
              Caption = 'Banco do Fornecedor'
            end
            object dbeCodBancoFornUnb: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BANCO_FORNECEDOR'
            end
            object psqBancoUnb1: TSpeedButton
              Left = 60
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Banco'
              ShowHint = True
            end
            object dbtxBancoCreditoUnb: TDBText
              Left = 86
              Top = 24
              Width = 160
              DataSource = DS_Modalidade
              DataField = 'BANCO_CREDITO'
            end
            object LabelMod238: TLabel
              Left = 250
              Top = 4
              Caption = 'Agência'
            end
            object dbAgFornUnb: TDBEdit
              Left = 250
              Top = 20
              Width = 60
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            end
            object LabelMod239: TLabel
              Left = 314
              Top = 4
              Caption = 'Dígito'
            end
            object dbDigAgFornUnb: TDBEdit
              Left = 314
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            end
            object LabelMod240: TLabel
              Left = 350
              Top = 4
              Caption = 'Conta Corrente'
            end
            object dbCcFornUnb: TDBEdit
              Left = 350
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CONTA_CORRENTE_FORNECEDOR'
            end
            object LabelMod241: TLabel
              Left = 454
              Top = 4
              Caption = 'Dígito'
            end
            object dbDigCcFornUnb: TDBEdit
              Left = 454
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_CONTA_FORNECEDOR'
            end
          end
          object pnlCamara242: TPanel
            Align = alTop
            Height = 50
            BevelOuter = bvNone
            object rgCamaraCompensacaoUnb: TDBRadioGroup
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
                'TED Especial')
              Values.Strings = (
                '5'
                '7'
                '8')
            end
          end
          object pnlServ243: TPanel
            Align = alTop
            Height = 100
            BevelOuter = bvNone
            object rgTipoServicoUnb: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 600
              Height = 66
              Caption = 'Tipo do Serviço'
              DataSource = DS_Modalidade
              DataField = 'FINALIDADE_DOC'
              Columns = 3
              Items.Strings = (
                'Pagamento Salários'
                'Pagamento de Fornecedores'
                'Pagamento de Terceiros'
                'Seviços'
                'Ordem de Pagamento'
                'Cheque Administrativo')
              Values.Strings = (
                '1'
                '2'
                '3'
                '4'
                '7'
                '8')
            end
          end
        end
        object TabDupBancariaUnb: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object pnlBancoBoletoUnb: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod244: TLabel
              Left = 8
              Top = 4
              Caption = 'Banco'
            end
            object dbtCodBancoFornUnb: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BANCO_FORNECEDOR'
            end
            object psqBancoUnb: TSpeedButton
              Left = 60
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Banco'
              ShowHint = True
            end
            object SpeedButton15: TSpeedButton
              Left = 84
              Top = 20
              Width = 22
              Height = 21
              Caption = '+'
              Hint = 'Cadastrar Bancos'
              ShowHint = True
            end
            object lblBancoFornUnb: TLabel
              Left = 110
              Top = 24
              Width = 116
              Caption = ''
            end
            object LabelMod245: TLabel
              Left = 230
              Top = 4
              Caption = 'Tipo Código Barra'
            end
            object dbtTipoCodBarUnb: TDBEdit
              Left = 230
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'ID_TIPO_CODBAR'
            end
            object psqTipoCodBarUnb: TSpeedButton
              Left = 282
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Tipo de Código de Barra'
              ShowHint = True
            end
            object lblTipoCodBarUnb: TLabel
              Left = 308
              Top = 24
              Width = 200
              Caption = ''
            end
          end
          object pnlCodBarUnb: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object rgTipoLayoutUnb: TRadioGroup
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
            object lblCodBarUnb: TLabel
              Left = 170
              Top = 8
              Caption = 'Código de Barra'
            end
            object edtCodBarUnb: TEdit
              Left = 170
              Top = 24
              Width = 340
              Height = 21
              MaxLength = 47
            end
            object SpeedButton18: TSpeedButton
              Left = 512
              Top = 24
              Width = 22
              Height = 21
              Caption = 'X'
              Hint = 'Limpa'
              ShowHint = True
            end
            object lblCodBarraUnb: TLabel
              Left = 540
              Top = 28
              Caption = 'Leitor CodBar'
            end
          end
          object pnlGridBoletoUnb: TPanel
            Align = alTop
            Height = 130
            BevelOuter = bvNone
            object grdCampoBoletoUnb: TDBGrid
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
            object LabelMod246: TLabel
              Left = 396
              Top = 4
              Caption = 'Valor do Campo'
            end
            object dbeCampoBoletoUnb: TDBEdit
              Left = 396
              Top = 20
              Width = 140
              Height = 21
              DataSource = DS_Grid
              DataField = 'VALOR_CAMPO'
            end
          end
        end
        object TabTributoUnb: TTabSheet
          Caption = 'Tributo '
          object pnlContribuinte247: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod248: TLabel
              Left = 8
              Top = 4
              Caption = 'Código Receita (Tributo)'
            end
            object dbeCodReceitaUnb: TDBEdit
              Left = 8
              Top = 20
              Width = 80
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_RECEITA_TRIBUTO'
            end
            object psqCodPagGPSUnb: TSpeedButton
              Left = 92
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Banco'
              ShowHint = True
            end
            object LabelMod249: TLabel
              Left = 130
              Top = 4
              Caption = 'Identificação Contribuinte'
            end
            object dbeMod250: TDBEdit
              Left = 130
              Top = 20
              Width = 140
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'ID_CONTRIBUINTE'
            end
            object LabelMod251: TLabel
              Left = 280
              Top = 4
              Caption = 'Nome Contribuinte'
            end
            object dbeMod252: TDBEdit
              Left = 280
              Top = 20
              Width = 300
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NOME_CONTRIBUINTE'
            end
          end
          object pnlTipoContribuinte253: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object cxDBRadioGroup8: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 640
              Height = 66
              Caption = 'Tipo de Identificação do Contribuinte'
              DataSource = DS_Modalidade
              DataField = 'TIPO_CONTRIBUINTE'
              Columns = 4
              Items.Strings = (
                'CNPJ'
                'CPF'
                'NIT / PIS / PASEP'
                'CEI'
                'NB'
                'Nº do Título'
                'DEBCAD'
                'REFERÊNCIA')
              Values.Strings = (
                '2'
                '1'
                '3'
                '4'
                '6'
                '7'
                '8'
                '9')
            end
          end
          object pnlFGTSUnb: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod254: TLabel
              Left = 8
              Top = 4
              Caption = 'Identificação do FGTS'
            end
            object dbeMod255: TDBEdit
              Left = 8
              Top = 20
              Width = 140
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'ID_FGTS'
            end
            object LabelMod256: TLabel
              Left = 160
              Top = 4
              Caption = 'Lacre Conectividade Social'
            end
            object dbeMod257: TDBEdit
              Left = 160
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NUMERO_LACRE_CONECT_SOCIAL'
            end
            object dbeMod258: TDBEdit
              Left = 264
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_LACRE_CONECT_SOCIAL'
            end
          end
          object pnlDataExercicioUnb: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object lblExercicioUnb: TLabel
              Left = 8
              Top = 4
              Caption = 'Exercício'
            end
            object dbeMod259: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'EXERCICIO'
            end
          end
          object pnlParcelaTributoUnb: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod260: TLabel
              Left = 8
              Top = 4
              Caption = 'Número da Parcela / Notificação'
            end
            object dbeMod261: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NUMERO_PARCELA_NOTIFICACAO'
            end
          end
          object pnlReceitaTributoUnb: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod262: TLabel
              Left = 8
              Top = 4
              Caption = 'Valor Receita Bruta Acumulada'
            end
            object dbeMod263: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'VALOR_RECEITA_BRUTA_ACUMULADA'
            end
          end
          object pnlValorOutrasEntidadesUnb: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod264: TLabel
              Left = 8
              Top = 4
              Caption = 'Valor Outras Entidades'
            end
            object dbeMod265: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'VALOR_OUTRAS_ENTIDADES'
            end
          end
          object pnlIeTributoUnb: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod266: TLabel
              Left = 8
              Top = 4
              Caption = 'Inscrição Estadual / Cód. Município / N° Declaração'
            end
            object dbeMod267: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'INSCRICAO_ESTADUAL'
            end
          end
          object pnlDividaAtivaTributoUnb: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod268: TLabel
              Left = 8
              Top = 4
              Caption = 'Código Dívida Ativa / N° Etiqueta'
            end
            object dbeMod269: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_DIVIDA_ATIVA'
            end
          end
          object pnlTipoServicoTributoUnb: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod270: TLabel
              Left = 8
              Top = 4
              Caption = 'Tipo do Serviço / Tipo do Pagamento'
            end
            object dbeMod271: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'FINALIDADE_DOC'
            end
          end
          object pnlTributo272: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object lblReferenciaTributoUnb: TLabel
              Left = 8
              Top = 4
              Caption = 'Nº Referência (Tributo)'
            end
            object dbeReferenciaTributoUnb: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NUMERO_REFERENCIA_TRIBUTO'
            end
          end
          object pnlTipoDocumentoTribUnb: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod273: TLabel
              Left = 8
              Top = 4
              Caption = 'Tipo Documento'
            end
            object dbeTipoDocUnb: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'TIPO_DOCUMENTO'
            end
            object psqTipoDocUnb: TSpeedButton
              Left = 212
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Tipo documento'
              ShowHint = True
            end
          end
        end
      end
    end
  end
end
