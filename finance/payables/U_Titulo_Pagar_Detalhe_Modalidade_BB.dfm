inherited F_Titulo_Pagar_Detalhe_Modalidade: TF_Titulo_Pagar_Detalhe_Modalidade
  inherited PageControl1: TPageControl
    inherited TabBrasil: TTabSheet
      object pnlFormaLancBB: TPanel
        Align = alTop
        Height = 32
        BevelOuter = bvNone
        object LabelMod1: TLabel
          Left = 8
          Top = 9
          Caption = 'Forma de Lançamento'
        end
        object dbFormaLancamento: TComboBox
          Left = 130
          Top = 6
          Width = 420
          Height = 21
          Style = csDropDownList
          Items.Strings = (
            'Crédito em Conta Corrente'
            'Crédito Administrativo'
            'DOC/TED - Documento de Crédito'
            'Cartão Salário'
            'Crédito em Conta Poupança'
            'OP à disposição'
            'Liquidação de Títulos do próprio Banco'
            'Pagamento de Títulos de outros Bancos'
            'Pagamento de Contas e Tributos com Código de Barras'
            'Tributo - DARF Normal'
            'Tributo - GPS (Guia da Previdência Social)'
            'Tributo - DARF Simples'
            'Tributo - DARJ'
            'Tributo - GARE-SP ICMS'
            'Tributo - GARE-SP DR'
            'Tributo - GARE-SP ITCMD')
        end
      end
      object pnlFavorecidoBB: TPanel
        Align = alTop
        Height = 56
        BevelOuter = bvNone
        object LabelMod2: TLabel
          Left = 8
          Top = 4
          Caption = 'Favorecido'
        end
        object dbeFavorecidoBB: TDBEdit
          Left = 8
          Top = 20
          Width = 300
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'RAZAO_SOCIAL_FAVORECIDO'
        end
        object pnlDadosFavorecidoBB: TPanel
          Align = alRight
          Height = 56
          BevelOuter = bvNone
          Width = 330
          object rgTipoPessoaBB: TDBRadioGroup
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
          object LabelMod3: TLabel
            Left = 170
            Top = 4
            Caption = 'CNPJ/CPF'
          end
          object dbeCnpjCpfFavorecidoBB: TDBEdit
            Left = 170
            Top = 20
            Width = 140
            Height = 21
            DataSource = DS_Modalidade
            DataField = 'CNPJ_CPF_FAVORECIDO'
          end
        end
      end
      object pnlValorBB: TPanel
        Align = alTop
        Height = 44
        BevelOuter = bvNone
        object LabelMod4: TLabel
          Left = 8
          Top = 4
          Caption = 'Valor'
        end
        object dbeValorBB: TDBEdit
          Left = 8
          Top = 20
          Width = 120
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'VALOR'
        end
      end
      object pgFormaLancBB: TPageControl
        Align = alClient
        object TabCreditoCCBB: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object pnlContaFornBB: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod5: TLabel
              Left = 8
              Top = 4
              Caption = 'Banco do Fornecedor'
            end
            object dbeCodBancoForn: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BANCO_FORNECEDOR'
            end
            object psqBancoBB1: TSpeedButton
              Left = 60
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Banco'
              ShowHint = True
            end
            object dbtxBancoCreditoBB: TDBText
              Left = 86
              Top = 24
              Width = 160
              DataSource = DS_Modalidade
              DataField = 'BANCO_CREDITO'
            end
            object LabelMod6: TLabel
              Left = 250
              Top = 4
              Caption = 'Agência'
            end
            object dbAgFornBB: TDBEdit
              Left = 250
              Top = 20
              Width = 60
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            end
            object LabelMod7: TLabel
              Left = 314
              Top = 4
              Caption = 'Dígito'
            end
            object dbDigAgFornBB: TDBEdit
              Left = 314
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            end
            object LabelMod8: TLabel
              Left = 350
              Top = 4
              Caption = 'Conta Corrente'
            end
            object dbCcFornBB: TDBEdit
              Left = 350
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CONTA_CORRENTE_FORNECEDOR'
            end
            object LabelMod9: TLabel
              Left = 454
              Top = 4
              Caption = 'Dígito'
            end
            object dbDigCcFornBB: TDBEdit
              Left = 454
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_CONTA_FORNECEDOR'
            end
          end
          object pnlCamara10: TPanel
            Align = alTop
            Height = 60
            BevelOuter = bvNone
            object rgCamaraCompensacaoBB: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 200
              Height = 46
              Caption = 'Câmara de Compensação'
              DataSource = DS_Modalidade
              DataField = 'CODIGO_COMPENSACAO'
              Columns = 2
              Items.Strings = (
                'DOC'
                'TED')
              Values.Strings = (
                '700'
                '018')
            end
          end
          object pnlTipoServPagBB: TPanel
            Align = alTop
            Height = 150
            BevelOuter = bvNone
            object rgTipoServicoBB: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 560
              Height = 126
              Caption = 'Tipo do Serviço'
              DataSource = DS_Modalidade
              DataField = 'FINALIDADE_DOC'
              Columns = 2
              Items.Strings = (
                'Pagamento Fornecedor'
                'Pagamento Salários'
                'Pagamento Sinistros Segurados'
                'Pagamento Despesas Viajante em Trânsito'
                'Pagamento Autorizado'
                'Pagamento Credenciados'
                'Pagto Representantes/Vendedores Autorizados'
                'Pagamento Benefícios'
                'Pagamento Diversos'
                'Pagamento de Contas, Tributos e Impostos')
              Values.Strings = (
                '20'
                '30'
                '50'
                '60'
                '70'
                '75'
                '80'
                '90'
                '98'
                '22')
            end
          end
        end
        object TabDupBancariaBB: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object pnlBancoBoletoBB: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod12: TLabel
              Left = 8
              Top = 4
              Caption = 'Banco'
            end
            object dbtCodBancoFornBB: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BANCO_FORNECEDOR'
            end
            object psqBancoBB: TSpeedButton
              Left = 60
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Banco'
              ShowHint = True
            end
            object cadBanco: TSpeedButton
              Left = 84
              Top = 20
              Width = 22
              Height = 21
              Caption = '+'
              Hint = 'Cadastrar Bancos'
              ShowHint = True
            end
            object lblBancoForn: TLabel
              Left = 110
              Top = 24
              Width = 116
              Caption = ''
            end
            object LabelMod13: TLabel
              Left = 230
              Top = 4
              Caption = 'Tipo Código Barra'
            end
            object dbtTipoCodBarBB: TDBEdit
              Left = 230
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'ID_TIPO_CODBAR'
            end
            object psqTipoCodBarBB: TSpeedButton
              Left = 282
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Tipo de Código de Barra'
              ShowHint = True
            end
            object lblTipoCodBarBB: TLabel
              Left = 308
              Top = 24
              Width = 200
              Caption = ''
            end
          end
          object pnlCodBarBB: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object rgTipoLayoutBB: TRadioGroup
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
            object lblCodBarBB: TLabel
              Left = 170
              Top = 8
              Caption = 'Código de Barra'
            end
            object edtCodBarBB: TEdit
              Left = 170
              Top = 24
              Width = 340
              Height = 21
              MaxLength = 47
            end
            object btnApagaCodBarBB: TSpeedButton
              Left = 512
              Top = 24
              Width = 22
              Height = 21
              Caption = 'X'
              Hint = 'Limpa'
              ShowHint = True
            end
            object lblCodBarBrasil: TLabel
              Left = 540
              Top = 28
              Caption = 'Leitor CodBar'
            end
          end
          object pnlGridBoletoBB: TPanel
            Align = alTop
            Height = 130
            BevelOuter = bvNone
            object grdCampoBoletoBB: TDBGrid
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
            object LabelMod14: TLabel
              Left = 396
              Top = 4
              Caption = 'Valor do Campo'
            end
            object dbeCampoBoletoBB: TDBEdit
              Left = 396
              Top = 20
              Width = 140
              Height = 21
              DataSource = DS_Grid
              DataField = 'VALOR_CAMPO'
            end
          end
          object pnlServDup11: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object rgTipoServicoDupBB: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 420
              Height = 66
              Caption = 'Tipo do Serviço'
              DataSource = DS_Modalidade
              DataField = 'FINALIDADE_DOC'
              Columns = 2
              Items.Strings = (
                'Consulta de Tributos a pagar'
                'Pagamento de Contas, Tributos e Impostos'
                'Pagamento Benefícios'
                'Pagamentos Diversos')
              Values.Strings = (
                '14'
                '22'
                '90'
                '98')
            end
            object ckPagFGTSBB: TDBCheckBox
              Left = 440
              Top = 8
              Width = 160
              Caption = 'Pagamento de FGTS'
              DataSource = DS_Modalidade
              DataField = 'PAGAMENTO_FGTS'
              ValueChecked = '1'
              ValueUnchecked = '0'
            end
          end
        end
        object TabTributoBB: TTabSheet
          Caption = 'Tributo'
          object pnlContribuinte15: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod16: TLabel
              Left = 8
              Top = 4
              Caption = 'Código Receita (Tributo)'
            end
            object dbeMod17: TDBEdit
              Left = 8
              Top = 20
              Width = 80
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_RECEITA_TRIBUTO'
            end
            object LabelMod18: TLabel
              Left = 130
              Top = 4
              Caption = 'Identificação Contribuinte'
            end
            object dbeMod19: TDBEdit
              Left = 130
              Top = 20
              Width = 140
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'ID_CONTRIBUINTE'
            end
            object LabelMod20: TLabel
              Left = 280
              Top = 4
              Caption = 'Nome Contribuinte'
            end
            object dbeMod21: TDBEdit
              Left = 280
              Top = 20
              Width = 300
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NOME_CONTRIBUINTE'
            end
          end
          object pnlTipoContribuinte22: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object cxDBRadioGroup5: TDBRadioGroup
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
                '1'
                '2'
                '3'
                '4'
                '6'
                '7'
                '8'
                '9')
            end
          end
          object pnlFGTSBB: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod23: TLabel
              Left = 8
              Top = 4
              Caption = 'Identificação do FGTS'
            end
            object dbeMod24: TDBEdit
              Left = 8
              Top = 20
              Width = 140
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'ID_FGTS'
            end
            object LabelMod25: TLabel
              Left = 160
              Top = 4
              Caption = 'Lacre Conectividade Social'
            end
            object dbeMod26: TDBEdit
              Left = 160
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NUMERO_LACRE_CONECT_SOCIAL'
            end
            object dbeMod27: TDBEdit
              Left = 264
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_LACRE_CONECT_SOCIAL'
            end
          end
          object pnlDataExercicioBB: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object lblExercicioBB: TLabel
              Left = 8
              Top = 4
              Caption = 'Exercício'
            end
            object dbeMod28: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'EXERCICIO'
            end
          end
          object pnlParcelaTributoBB: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod29: TLabel
              Left = 8
              Top = 4
              Caption = 'Número da Parcela / Notificação'
            end
            object dbeMod30: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NUMERO_PARCELA_NOTIFICACAO'
            end
          end
          object pnlReceitaTributoBB: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod31: TLabel
              Left = 8
              Top = 4
              Caption = 'Valor Receita Bruta Acumulada'
            end
            object dbeMod32: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'VALOR_RECEITA_BRUTA_ACUMULADA'
            end
          end
          object pnlValorOutrasEntidadesBB: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod33: TLabel
              Left = 8
              Top = 4
              Caption = 'Valor Outras Entidades'
            end
            object dbeMod34: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'VALOR_OUTRAS_ENTIDADES'
            end
          end
          object pnlIeTributoBB: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod35: TLabel
              Left = 8
              Top = 4
              Caption = 'Inscrição Estadual / Cód. Município / N° Declaração'
            end
            object dbeMod36: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'INSCRICAO_ESTADUAL'
            end
          end
          object pnlDividaAtivaTributoBB: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod37: TLabel
              Left = 8
              Top = 4
              Caption = 'Código Dívida Ativa / N° Etiqueta'
            end
            object dbeMod38: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_DIVIDA_ATIVA'
            end
          end
          object pnlTipoServicoTributoBB: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod39: TLabel
              Left = 8
              Top = 4
              Caption = 'Tipo do Serviço / Tipo do Pagamento'
            end
            object dbeMod40: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'FINALIDADE_DOC'
            end
          end
        end
      end
    end
  end
end
